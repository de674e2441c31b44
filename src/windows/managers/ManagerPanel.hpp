#pragma once

#include "engine/display/Sprite.hpp"
#include "model/records/MineState.hpp"

namespace ruvid::windows {

class ManagerCard;
class SkillButton;
class SkillMeter;

/// The manager who runs a station, with the buttons that start the skill and that take the manager off; or a
/// hint that the post is vacant.
class ManagerPanel : public Sprite {
public:
    explicit ManagerPanel(Callback<> onUnassign);

    void show(StationId station);
    void updateManager();

private:
    void addVacancy();
    void addManager(Callback<> onUnassign);

    StationId m_station;
    Sprite* m_vacancy = nullptr;
    Sprite* m_manager = nullptr;
    ManagerCard* m_card = nullptr;
    SkillMeter* m_meter = nullptr;
    SkillButton* m_skillButton = nullptr;
};

} // namespace ruvid::windows
