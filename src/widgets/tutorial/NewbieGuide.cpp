#include "widgets/tutorial/NewbieGuide.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "widgets/tutorial/TutorialModal.hpp"

namespace ruvid::widgets {

namespace {

const char* targetOf(int stepID) {
    constexpr std::array targets{NewbieGuide::minersName, NewbieGuide::elevatorName,
                                 NewbieGuide::carriersName, NewbieGuide::upgradeButtonName,
                                 NewbieGuide::purchaseButtonName};
    return targets.at(stepID - TutorialModal::MINERITEM);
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
    step = TutorialStep::create({.stepID = stepID, .uiName = targetOf(stepID)});
    step->execute();
}

void NewbieGuide::showAfter(Milliseconds pause, int stepID) {
    if (GameWorldModelLocator::instance().newbiephase())
        platform::EventLoop::instance().setTimeout(pause, [stepID] { show(stepID); });
}

} // namespace ruvid::widgets
