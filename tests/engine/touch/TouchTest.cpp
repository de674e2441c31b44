/*
 * Sends presses, moves, releases and wheel turns through a stage and checks which display objects
 * hear them. The fixture nests a button in a panel and records the phases that reach each of them,
 * together with a count of taps. A touch reaches the button first and then bubbles to the panel,
 * so comparing the two records shows where an event was held back.
 */
#include "engine/display/Quad.hpp"
#include "engine/fixtures/StageTest.hpp"

namespace ruvid::test {

namespace {

using testing::ElementsAre;
using enum TouchPhase;

class TouchTest : public StageTest {
protected:
    TouchTest() {
        m_button.touched.connect([this](TouchEvent& event) { m_buttonPhases.push_back(event.touch.phase); });
        m_panel.touched.connect([this](TouchEvent& event) { m_panelPhases.push_back(event.touch.phase); });
        m_button.tapped.connect([this] { ++m_taps; });
    }

    // Declared before the button, which is created inside it. The panel's offset puts the 50 by 50
    // button at 100 to 150 on both axes, so a press at (110, 110) lands on it.
    Sprite& m_panel = stage().addAt<Sprite>({100, 100});
    Quad& m_button = m_panel.add<Quad>(50, 50);
    std::vector<TouchPhase> m_buttonPhases;
    std::vector<TouchPhase> m_panelPhases;
    int m_taps = 0;
};

TEST_F(TouchTest, BubblesAndStaysWithItsObjectButTapsOnlyWhenLiftedOverIt) {
    press({110, 110});
    moveTo({400, 400});
    release({400, 400});
    EXPECT_THAT(m_buttonPhases, ElementsAre(Began, Moved, Ended));
    EXPECT_EQ(m_panelPhases, m_buttonPhases);
    EXPECT_EQ(m_taps, 0);

    tap(m_button);
    EXPECT_EQ(m_taps, 1);
}

TEST_F(TouchTest, ATransparentCoverCatchesTouchesUnlessHiddenUntouchableOrClipped) {
    auto& cover = display().nativeStage().add<Quad>(540, 960);
    const auto reachesButton = [&] {
        tap(Point(110, 110));
        // Resets the count while reading it, so each call judges its own tap alone.
        return std::exchange(m_taps, 0) == 1;
    };
    cover.setAlpha(0);
    EXPECT_FALSE(reachesButton());
    cover.setVisible(false);
    EXPECT_TRUE(reachesButton());
    cover.setVisible(true);
    cover.setTouchable(false);
    EXPECT_TRUE(reachesButton());
    cover.setTouchable(true);
    // The clip ends at 100, so the tap at (110, 110) falls outside it and passes through to the
    // button.
    cover.setClipRect(Rect(0, 0, 100, 100));
    EXPECT_TRUE(reachesButton());
}

TEST_F(TouchTest, CapturingCancelsThePressBelow) {
    // The button hears the first move before the panel captures it, hence Moved and then
    // Cancelled. Later phases reach the panel alone.
    m_panel.touched.connect([](TouchEvent& event) { event.captured = event.touch.phase == Moved; });
    press({110, 110});
    moveTo({120, 120});
    moveTo({130, 130});
    release({130, 130});
    EXPECT_THAT(m_buttonPhases, ElementsAre(Began, Moved, Cancelled));
    EXPECT_THAT(m_panelPhases, ElementsAre(Began, Moved, Moved, Ended));
    EXPECT_EQ(m_taps, 0);
}

TEST_F(TouchTest, AncestorsHearTheEndOfATouchWhoseObjectHasRemovedItself) {
    m_button.touched.connect([this] { m_button.removeFromParent(); });
    tap(Point(110, 110));
    EXPECT_THAT(m_panelPhases, ElementsAre(Began, Ended));
}

TEST_F(TouchTest, EventsListAllFingersInStageCoordinatesAndStoppingCancelsThem) {
    stage().setStageSize({1080, 1920});
    std::vector<Point> fingers;
    stage().touched.connect([&](TouchEvent& event) {
        fingers.clear();
        for (const Touch& touch : event.touches)
            fingers.push_back(touch.position);
    });
    // The stage is twice the native size, so (60, 60) becomes (120, 120), which is on the button.
    // Fingers are listed in the order pressed, not by id: 7 comes before 3.
    press({60, 60}, 7);
    press({300, 300}, 3);
    EXPECT_THAT(fingers, ElementsAre(Point(120, 120), Point(600, 600)));

    display().stop();
    // The stop has already cancelled the touch, so this release must add no Ended.
    release({60, 60}, 7);
    EXPECT_THAT(m_buttonPhases, ElementsAre(Began, Cancelled));
}

TEST_F(TouchTest, TheWheelBubblesUntilStopped) {
    double notches = 0;
    m_panel.wheeled.connect([&](WheelEvent& event) {
        notches += event.notches;
        event.stopPropagation();
    });
    stage().wheeled.connect([] { ADD_FAILURE(); });
    wheel({110, 110}, -2);
    EXPECT_EQ(notches, -2);
}

} // namespace

} // namespace ruvid::test
