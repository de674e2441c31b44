#include "widgets/tutorial/NewbieGuide.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "widgets/tutorial/TutorialModal.hpp"
#include "widgets/tutorial/TutorialStep.hpp"

namespace ruvid::widgets {

namespace {

constexpr int pointingStep = 1;

/// A step of the chain: the pointer sits on the middle of its target, and has no words.
NewbieStepInfoData record(int stepID, const char* target, int direction, const char* offset) {
    return {.stepID = stepID,
            .newbieType = pointingStep,
            .newbieParameters = {.uiName = target, .arrowDirection = direction, .arrowOffset = offset}};
}

const NewbieStepInfoData& recordOf(int stepID) {
    static const std::array chain{
        record(TutorialModal::MINERITEM, NewbieGuide::minersName, 4, "0|0"),
        record(TutorialModal::ELEVATORITEM, NewbieGuide::elevatorName, 1, "0|0"),
        record(TutorialModal::CARRYWORKERITEM, NewbieGuide::carriersName, 2, ""),
        record(TutorialModal::UPGREADBTN, NewbieGuide::upgradeButtonName, 4, "0|0"),
        record(TutorialModal::UPGRADEWINDOW_BTN, NewbieGuide::purchaseButtonName, 1, "0|0"),
    };
    return chain.at(stepID - TutorialModal::MINERITEM);
}

void endPhase() {
    TutorialModal::instance().hide();
    TutorialModal::instance().unlockStage();
    NResponder::dispatch(ApplicationCMD::NEWBIE_PHASE, false);
}

} // namespace

void NewbieGuide::onCreate() {
    // Level 5 is not the only way out of the phase: the player may save up for a second shaft instead.
    NResponder::add(ApplicationCMD::OPEN_NEW_MINE_LAYER, {this, &endPhase});
    // An archive can replace the mine at any step. If that one is new too, its first refresh begins again.
    NResponder::add(ApplicationCMD::SELECT_WORLD, {this, &endPhase});
}

void NewbieGuide::show(int stepID) {
    if (!GameWorldModelLocator::instance().newbiephase())
        return;
    auto& step = instance().m_steps[stepID];
    step = TutorialStep::create(recordOf(stepID));
    step->execute();
}

void NewbieGuide::showAfter(Milliseconds pause, int stepID) {
    if (GameWorldModelLocator::instance().newbiephase())
        platform::EventLoop::instance().setTimeout(pause, [stepID] { show(stepID); });
}

} // namespace ruvid::widgets
