/*
 * Scrolls a container and a scrolling text with simulated fingers and wheel steps, and checks the
 * position once time has passed. The fixture counts the button's triggers, because a touch that
 * scrolls or stops a throw must not also press what lies under it. Positions grow downwards, from
 * 0 to the content's height less the window's: 3000 - 400 = 2600.
 */
#include "engine/controls/Button.hpp"
#include "engine/controls/scrolling/ScrollContainer.hpp"
#include "engine/controls/scrolling/ScrollText.hpp"
#include "engine/display/Quad.hpp"
#include "engine/fixtures/StageTest.hpp"

namespace ruvid::test {
namespace {

/// A window of 300 by 400 onto one button that is 3000 high.
class ScrollerTest : public StageTest {
protected:
    ScrollerTest() {
        auto& button = m_scroller.content().add<Button>();
        button.setSkin(Button::Skin::Default, make<Quad>(300, 3000));
        button.triggered.connect([this] { ++m_triggers; });
        frames();
    }

    [[nodiscard]] double position() const { return m_scroller.scrollPosition().y; }

    ScrollContainer& m_scroller = stage().add<ScrollContainer>(Size(300, 400));
    int m_triggers = 0;
};

TEST_F(ScrollerTest, FollowsAFingerAndClipsButForgivesAWobblyTap) {
    // The finger goes 50 sideways as well, but the content is as wide as the window, so x stays 0.
    drag({100, 300}, {150, 200}, 0.2s, 0.2s);
    advance(1s);
    EXPECT_EQ(m_scroller.scrollPosition(), Point(0, 100));
    EXPECT_EQ(m_triggers, 0);
    EXPECT_THAT(colorAt({100, 410}), isColor(0x000000));

    // Five pixels are too few to count as a drag: the position stays and the button triggers.
    drag({100, 300}, {100, 295});
    advance(1s);
    EXPECT_EQ(position(), 100);
    EXPECT_EQ(m_triggers, 1);
}

TEST_F(ScrollerTest, AThrowCoastsUntilATouchStopsItWhichTriggersNothing) {
    drag({100, 350}, {100, 150});
    advance(0.2s);
    EXPECT_GT(position(), 300);

    tap({100, 200});
    const double stopped = position();
    advance(1s);
    EXPECT_EQ(position(), stopped);
    EXPECT_EQ(m_triggers, 0);
}

TEST_F(ScrollerTest, StretchesPastItsEndsAndSpringsBack) {
    press({100, 50});
    moveTo({100, 350});
    // Past the end the content follows at about a third of the finger's way: 300 down shows as 99.
    EXPECT_EQ(position(), -99);
    release({100, 350});
    advance(1s);
    EXPECT_EQ(position(), 0);

    m_scroller.setScrollPosition({0, 2300});
    drag({100, 350}, {100, 150}, 0.05s);
    advance(2s);
    EXPECT_EQ(position(), 2600);
}

TEST_F(ScrollerTest, TheWheelGlidesAndStopsAtTheEnds) {
    // The second step adds to the first while that still glides, so two steps make 120, or 60
    // each.
    wheel({100, 100}, -1);
    wheel({100, 100}, -1);
    advance(1s);
    EXPECT_EQ(position(), 120);
    wheel({100, 100}, 50);
    advance(1s);
    EXPECT_EQ(position(), 0);
}

TEST_F(ScrollerTest, AScrollingTextScrollsOnlyWhenItIsTooLong) {
    auto& text = stage().addAt<ScrollText>({0, 500}, Size(100, 100));
    text.setText("short");
    drag({20, 590}, {20, 550}, 0.2s, 0.2s);
    EXPECT_EQ(text.scrollPosition().y, 0);

    text.setText(std::string(500, 'm'));
    drag({20, 590}, {20, 550}, 0.2s, 0.2s);
    EXPECT_EQ(text.scrollPosition().y, 40);
}

} // namespace
} // namespace ruvid::test
