#pragma once

#include "ui/controls/GListItemRenderer.hpp"
#include "widgets/parts/DialogParts.hpp"
#include "windows/managers/Manager.hpp"

namespace ruvid::windows {

class ManagerCard;
class SkillButton;
class SkillMeter;

/// A shaft that has a manager, and what it digs.
struct ManagedShaft {
    int index = 0;
    int level = 0;
    Manager manager;
    BigDecimal income;
    /// Of the income of all managed shafts, from 0 to 1.
    double share = 0;
};

/// One shaft of the overview: its manager, its income and the button that starts the skill.
class OverviewItem : public GListItemRenderer<ManagedShaft> {
public:
    OverviewItem();

private:
    void addManager();
    void addFigures();
    void onData(const ManagedShaft& shaft) override;
    void showSkill();

    ManagerCard* m_card = nullptr;
    SkillMeter* m_meter = nullptr;
    SkillButton* m_skillButton = nullptr;
    GLabel* m_floor = nullptr;
    GLabel* m_level = nullptr;
    AmountTag* m_income = nullptr;
    GLabel* m_share = nullptr;
};

} // namespace ruvid::windows
