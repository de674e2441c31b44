/*
 * Checks how a tutorial step finds its target by name, points at it, locks the rest of the stage
 * and reports taps. NewbieGuide starts a step, TutorialModal holds the lock and the pointer, and
 * TutorialTip is the pointer that the tests look up and tap. The target is registered under its
 * name from the start but is on no stage until a test adds it, which lets a test choose when it
 * can be found. Steps and phases come back through NResponder, failures through the log.
 */
#include "config/constants/ApplicationCMD.hpp"
#include "engine/display/MovieClip.hpp"
#include "engine/display/Quad.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/fixtures/LogRecorder.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/UserModelLocator.hpp"
#include "sdk/fixtures/Phone.hpp"
#include "ui/controls/GLabel.hpp"
#include "ui/controls/UIModelLocator.hpp"
#include "ui/fixtures/UiTest.hpp"
#include "ui/stage/StageManager.hpp"
#include "widgets/tutorial/NewbieGuide.hpp"
#include "widgets/tutorial/PointStep.hpp"
#include "widgets/tutorial/TutorialModal.hpp"
#include "widgets/tutorial/TutorialTip.hpp"

namespace ruvid::widgets {

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TutorialTest : public test::UiTest {
protected:
    TutorialTest() {
        target->setPosition(200, 300);
        UIModelLocator::instance().addUI(NewbieGuide::minersName, *target);
    }

    // No pointer counts as not pointing. Otherwise the middle of the pointer must lie within the
    // target.
    [[nodiscard]] bool isPointedAt() const {
        const auto* pointer = find<TutorialTip>();
        return pointer && target->globalBounds().contains(pointer->globalBounds().center());
    }

    // The bystander is a small square far from the target, so the pointer alone does not cover it.
    // When no point of it can be touched, something is blocking the stage as a whole.
    [[nodiscard]] bool isLocked() const { return !reachablePoint(bystander); }

    /// In the coordinates of the layer that the pointer is shown on.
    [[nodiscard]] static Rect onTop(const DisplayObject& object) {
        return object.boundsIn(layer(LayerManager::LAYER_NAME_TOP));
    }

    // Counts the log lines saying that the UI to point at is not on the stage.
    [[nodiscard]] std::size_t notFoundLines() const {
        return std::ranges::count_if(log.lines(), [](const std::string& line) {
            return line.find("[TutorialModal]pointTarget指向的UI未在舞台:") != std::string::npos;
        });
    }

    test::LogRecorder log;
    Sprite& scene = layer().add<Sprite>();
    Quad& bystander = layer().add<Quad>(50, 50);
    // Shared, so that the test keeps it alive while it has no parent.
    std::shared_ptr<Quad> target = make<Quad>(40, 40);
};

TEST_F(TutorialTest, OnlyThePointerCanBeTappedAndTheLockOutlastsIt) {
    std::vector<int> steps;
    NResponder::add(ApplicationCMD::NEWBIE_STEP, [&](int step) { steps.push_back(step); });
    scene.addChild(target);

    NewbieGuide::show(TutorialModal::ELEVATORITEM);
    EXPECT_FALSE(isLocked()) << "Nothing has that step's name";

    NewbieGuide::show(TutorialModal::MINERITEM);
    // Showing the same step twice must not leave two pointers or report the step twice.
    NewbieGuide::show(TutorialModal::MINERITEM);
    ASSERT_TRUE(isPointedAt());
    // Taps the screen at that point, where the pointer lies in front and receives the touch in
    // place of the target.
    tap(centerOf(*target));
    EXPECT_THAT(steps, ElementsAre(TutorialModal::MINERITEM));
    EXPECT_FALSE(isPointedAt());
    EXPECT_TRUE(isLocked());
}

TEST_F(TutorialTest, WaitsASecondForItsTargetAndThenFreesThePlayer) {
    NewbieGuide::show(TutorialModal::MINERITEM);
    // The lock holds while the target is being looked for. It still stands at 0.9 s, and by 1.1 s
    // it is gone and one line has been logged.
    advance(0.9s);
    EXPECT_TRUE(isLocked());
    EXPECT_EQ(notFoundLines(), 0);
    advance(0.2s);
    EXPECT_FALSE(isLocked());
    EXPECT_EQ(notFoundLines(), 1);
    EXPECT_THAT(log.text(), testing::HasSubstr("未在舞台:Quad"));

    NewbieGuide::show(TutorialModal::MINERITEM);
    advance(0.5s);
    // The target arrives half a second into the new wait. The 2 s after that run well past the
    // limit, so a wait that went on after the find would free the stage and log a second line.
    scene.addChild(target);
    advance(2s);
    EXPECT_TRUE(isPointedAt()) << "Found at the third try";
    EXPECT_TRUE(isLocked());
    EXPECT_EQ(notFoundLines(), 1);
}

TEST_F(TutorialTest, HasTheSceneBringItsTargetIntoViewFirst) {
    scene.addChild(target).setY(3000);
    // The target sits at y 3000, and the callback moves the scene up by 2500, which brings it to
    // 500. No time passes between show and the check, so the scene must have moved before the
    // pointer is placed.
    TutorialModal::instance().setScene(scene, [&] { scene.setY(-2500); });
    NewbieGuide::show(TutorialModal::MINERITEM);
    EXPECT_TRUE(isPointedAt());
}

TEST_F(TutorialTest, ASecondShaftEndsThePhaseAndTheStepsStillToCome) {
    std::vector<bool> phases;
    NResponder::add(ApplicationCMD::NEWBIE_PHASE, [&](bool on) { phases.push_back(on); });
    scene.addChild(target);
    NewbieGuide::show(TutorialModal::ELEVATORITEM);
    // This step is due after one second, and its target is on the stage, so it would lock the
    // screen if it were still to come.
    NewbieGuide::showAfter(1s, TutorialModal::MINERITEM);

    // The level goes into the model before the command is sent, so that whoever handles the
    // command already finds it there.
    GameWorldModelLocator::instance().ruvidLevels.push_back(1);
    NResponder::dispatch(ApplicationCMD::OPEN_NEW_MINE_LAYER);
    advance(2s);
    EXPECT_THAT(phases, ElementsAre(false));
    EXPECT_FALSE(isLocked());
}

TEST_F(TutorialTest, AStepFromItsRecordPointsByItsOffsetAndPassesAtTheFirstFreeTapOnItsTarget) {
    test::Phone phone;
    // Installed before the step runs, since execute already sends the start event.
    phone.install();
    UserModelLocator::instance().uId = 7;
    std::vector<int> steps;
    NResponder::add(ApplicationCMD::NEWBIE_STEP, [&](int step) { steps.push_back(step); });
    scene.addChild(target);

    const auto step = TutorialStep::create({.stepID = TutorialModal::UPGREADBTN,
                                            .newbieType = 1,
                                            .newbieParameters = {.uiName = NewbieGuide::minersName,
                                                                 .arrowDirection = 4,
                                                                 .arrowOffset = "10|-20"}});
    step->execute();
    ASSERT_NE(find<TutorialTip>(), nullptr);
    // The offset "10|-20" puts the middle of the pointer 10 to the right of the target's middle
    // and 20 above it.
    EXPECT_EQ(onTop(get<TutorialTip>()).center(), (onTop(*target).center() + Point{10, -20}));

    tap(get<TutorialTip>());
    // Tapping the pointer reports the step but sends no pass event. That one waits for a touch on
    // the target itself.
    EXPECT_THAT(steps, ElementsAre(TutorialModal::UPGREADBTN));
    tap(centerOf(*target));
    EXPECT_THAT(test::Phone::analytics().events,
                ElementsAre("Tutorial_Start userID=7 stepID=1004 uiName=ruvidItem"))
        << "The lock keeps the target from being touched";

    TutorialModal::instance().unlockStage();
    tap(*target);
    // A second tap must add no event, as a step passes only once.
    tap(*target);
    EXPECT_THAT(test::Phone::analytics().events,
                ElementsAre("Tutorial_Start userID=7 stepID=1004 uiName=ruvidItem",
                            "Tutorial_Pass userID=7 stepID=1004 uiName=ruvidItem"));
}

TEST_F(TutorialTest, TheTipBoxShowsForAnyTextAndTheHandStandsInFrontOfItsMiddle) {
    auto& modal = TutorialModal::instance();
    const auto boxOf = [](TutorialTip& pointer) -> Image* {
        // The hand is a MovieClip and so is found as an Image too. The box is the first picture
        // that is not one.
        for (Image* image : findAll<Image>(&pointer))
            if (!dynamic_cast<MovieClip*>(image))
                return image;
        return nullptr;
    };

    modal.pointBounds(Rect{100, 200, 40, 60}, "Dig here", 1, {}, {});
    auto& pointer = get<TutorialTip>();
    auto& hand = get<MovieClip>({}, &pointer);
    ASSERT_NE(boxOf(pointer), nullptr);
    // The middle of the area is 100 + 40 / 2 = 120 across and 200 + 60 / 2 = 230 down. The hand
    // shares that x, and its lower edge hangs 62 below the middle.
    EXPECT_EQ(onTop(*boxOf(pointer)).center(), (Point{120, 230}));
    EXPECT_EQ(onTop(hand).center().x, 120);
    EXPECT_EQ(onTop(hand).bottom(), 230 + 62);
    EXPECT_THAT(labels(&pointer), ElementsAre("Dig here"));
    screenshot("tutorial-tip-box");

    // An empty text and no text differ: the first keeps the box without a label, the second,
    // further down, drops the box.
    modal.pointBounds(Rect{100, 200, 40, 60}, "", 1, {}, {});
    EXPECT_NE(boxOf(pointer), nullptr) << "An empty text still has its box";
    EXPECT_THAT(labels(&pointer), IsEmpty());

    const double belowTheScreen = StageManager::stageLayoutHeight() + 10;
    modal.pointBounds(Rect{100.6, belowTheScreen, 40, 40}, std::nullopt, 1, Point{0, 5}, {});
    EXPECT_EQ(boxOf(pointer), nullptr);
    // Half the height and the offset give 20 + 5 = 25, and a place below the screen is raised by
    // 300. With a layout height of 1920 that is 1930 + 25 - 300 = 1655, and the hand ends at 1717.
    // Across, 100.6 + 20 = 120.6 is cut to 120.
    EXPECT_EQ(onTop(hand).bottom(), std::trunc(belowTheScreen + 25 - 300) + 62);
    EXPECT_EQ(onTop(hand).center().x, 120);

    std::vector<int> steps;
    NResponder::add(ApplicationCMD::NEWBIE_STEP, [&](int step) { steps.push_back(step); });
    tap(pointer);
    EXPECT_THAT(steps, IsEmpty()) << "Shown without a step, it names none";
    EXPECT_EQ(find<TutorialTip>(), nullptr);
}

TEST(PointStepTest, TakesAnOffsetOfTwoNumbersJoinedByABarAndNothingElse) {
    // Spaces around a number are allowed. A missing, extra or unreadable part voids the whole
    // offset, as does a number too large for a double or one that is not finite.
    const std::vector<std::pair<std::string_view, std::optional<Point>>> cases{
        {"10|-20", Point{10, -20}}, {" 2.5 | 0 ", Point{2.5, 0}}, {"", std::nullopt},
        {"10", std::nullopt},       {"1|2|3", std::nullopt},      {"a|b", std::nullopt},
        {"10|", std::nullopt},      {"1e999|0", std::nullopt},    {"nan|0", std::nullopt},
    };
    for (const auto& [text, offset] : cases)
        EXPECT_EQ(PointStep::parseOffset(text), offset) << text;
}

} // namespace

} // namespace ruvid::widgets
