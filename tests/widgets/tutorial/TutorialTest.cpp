#include "config/constants/ApplicationCMD.hpp"
#include "engine/display/Quad.hpp"
#include "framework/events/NResponder.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "ui/controls/UIModelLocator.hpp"
#include "ui/fixtures/UiTest.hpp"
#include "widgets/tutorial/NewbieGuide.hpp"
#include "widgets/tutorial/TutorialModal.hpp"
#include "widgets/tutorial/TutorialTip.hpp"

namespace ruvid::widgets {

using testing::ElementsAre;

namespace {

class TutorialTest : public test::UiTest {
protected:
    TutorialTest() {
        target->setPosition(200, 300);
        UIModelLocator::instance().addUI(NewbieGuide::minersName, *target);
    }

    [[nodiscard]] bool isPointedAt() const {
        const auto* pointer = find<TutorialTip>();
        return pointer && target->globalBounds().contains(pointer->localToGlobal({}));
    }

    [[nodiscard]] bool isLocked() const { return !reachablePoint(bystander); }

    Sprite& scene = layer().add<Sprite>();
    Quad& bystander = layer().add<Quad>(50, 50);
    std::shared_ptr<Quad> target = make<Quad>(40, 40);
};

TEST_F(TutorialTest, OnlyThePointerCanBeTappedAndTheLockOutlastsIt) {
    std::vector<int> steps;
    NResponder::add(ApplicationCMD::NEWBIE_STEP, [&](int step) { steps.push_back(step); });
    scene.addChild(target);

    NewbieGuide::show(TutorialModal::ELEVATORITEM);
    EXPECT_FALSE(isLocked()) << "Nothing has that step's name";

    NewbieGuide::show(TutorialModal::MINERITEM);
    NewbieGuide::show(TutorialModal::MINERITEM);
    ASSERT_TRUE(isPointedAt());
    tap(centerOf(*target));
    EXPECT_THAT(steps, ElementsAre(TutorialModal::MINERITEM));
    EXPECT_FALSE(isPointedAt());
    EXPECT_TRUE(isLocked());
}

TEST_F(TutorialTest, WaitsASecondForItsTargetAndThenFreesThePlayer) {
    NewbieGuide::show(TutorialModal::MINERITEM);
    advance(0.9s);
    EXPECT_TRUE(isLocked());
    advance(0.2s);
    EXPECT_FALSE(isLocked());

    NewbieGuide::show(TutorialModal::MINERITEM);
    advance(0.5s);
    scene.addChild(target);
    advance(2s);
    EXPECT_TRUE(isPointedAt());
    EXPECT_TRUE(isLocked());
}

TEST_F(TutorialTest, HasTheSceneBringItsTargetIntoViewFirst) {
    scene.addChild(target).setY(3000);
    TutorialModal::instance().setScene(scene, [&] { scene.setY(-2500); });
    NewbieGuide::show(TutorialModal::MINERITEM);
    EXPECT_TRUE(isPointedAt());
}

TEST_F(TutorialTest, ASecondShaftEndsThePhaseAndTheStepsStillToCome) {
    std::vector<bool> phases;
    NResponder::add(ApplicationCMD::NEWBIE_PHASE, [&](bool on) { phases.push_back(on); });
    scene.addChild(target);
    NewbieGuide::show(TutorialModal::ELEVATORITEM);
    NewbieGuide::showAfter(1s, TutorialModal::MINERITEM);

    GameWorldModelLocator::instance().ruvidLevels.push_back(1);
    NResponder::dispatch(ApplicationCMD::OPEN_NEW_MINE_LAYER);
    advance(2s);
    EXPECT_THAT(phases, ElementsAre(false));
    EXPECT_FALSE(isLocked());
}

} // namespace

} // namespace ruvid::widgets
