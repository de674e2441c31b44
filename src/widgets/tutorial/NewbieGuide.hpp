#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "platform/core/Time.hpp"

#include <map>

namespace ruvid::widgets {

class TutorialStep;

/// Leads a new player through one production cycle and one upgrade.
///
/// Whoever owns a step's target registers it with `ui::UIModelLocator` under the name given here, answers
/// `NEWBIE_STEP` with the step's action, and asks for the next step:
///
///     NewbieGuide::showAfter(TutorialStep::stepTime, TutorialModal::ELEVATORITEM);
class NewbieGuide : public Singleton<NewbieGuide> {
public:
    static constexpr const char* minersName = "ruvidItem";
    static constexpr const char* elevatorName = "elevatorItem";
    static constexpr const char* carriersName = "carryworker";
    static constexpr const char* upgradeButtonName = "upgreadbtn";
    static constexpr const char* purchaseButtonName = "UpgradeWindow_btn";

    /// Points at the target of one of `TutorialModal`'s steps. Outside the newbie phase it does nothing.
    static void show(int stepID);

    /// The same after a pause, if the phase still holds then.
    static void showAfter(Milliseconds pause, int stepID);

private:
    void onCreate() override;

    /// A step outlives its pointer: it waits for the player's own first tap on its target.
    std::map<int, std::shared_ptr<TutorialStep>> m_steps;
};

} // namespace ruvid::widgets
