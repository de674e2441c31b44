#pragma once

#include "ui/controls/GListItemRenderer.hpp"
#include "windows/managers/Manager.hpp"

namespace ruvid::windows {

class ManagerCard;
class SkillMeter;

/// A waiting manager, who can be assigned or sold, also during a cool-down.
class ManagerListItem : public GListItemRenderer<Manager> {
public:
    ManagerListItem();

private:
    void addButtons();
    void onData(const Manager& manager) override;

    void sellHandler() const;
    void designateHandler() const;

    ManagerCard* m_card;
    SkillMeter* m_meter;
};

} // namespace ruvid::windows
