/*
 * Keeps two sprites in the same place, the vacancy hint and the manager's view, and shows one of
 * them. `show()` remembers the station, and `updateManager()` looks up who runs it, so that events
 * can call the latter without passing any data. The end of the meter's time leads there too.
 */
#include "windows/managers/ManagerPanel.hpp"

#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/Skins.hpp"
#include "widgets/parts/WideButton.hpp"
#include "windows/managers/ManagerCard.hpp"
#include "windows/managers/SkillButton.hpp"
#include "windows/managers/SkillMeter.hpp"

namespace ruvid::windows {

namespace {

constexpr Rect panelArea{0, 0, 924, 244};
constexpr Rect hintArea{60, 0, 804, 244};

constexpr Point cardCorner{30, 28};
constexpr double textWidth = 430;
constexpr Point skillButtonCorner{749, 36};
constexpr double skillButtonScale = 1.2;
constexpr Rect cancelButtonArea{696, 140, 200, 80};

} // namespace

ManagerPanel::ManagerPanel(Callback<> onUnassign) {
    addVacancy();
    addManager(std::move(onUnassign));
}

void ManagerPanel::addVacancy() {
    m_vacancy = &add<Sprite>();
    addPanel(*m_vacancy, "income_breakdown_bg", panelArea, boxGrid);
    addText(*m_vacancy, LocaleManager::getString("ManagerWindow.vacant.@text"), hintArea, hintLook);
}

void ManagerPanel::addManager(Callback<> onUnassign) {
    m_manager = &add<Sprite>();
    addPanel(*m_manager, "manager_panel_bg", panelArea, boxGrid);
    m_card = &m_manager->addAt<ManagerCard>(cardCorner, textWidth, ManagerCard::SkillIcon::Hidden);
    m_meter = &m_manager->addAt<SkillMeter>(cardCorner + ManagerCard::thirdLine, textWidth);
    // This reads the record again instead of showing the old one, since the end of a running skill
    // starts a cool-down that an earlier copy does not have.
    m_meter->ranOut.connect({this, &ManagerPanel::updateManager});

    m_skillButton = &m_manager->addAt<SkillButton>(skillButtonCorner);
    m_skillButton->setScale(skillButtonScale);
    addWideButton(*m_manager, WideButton::Face::Blue, cancelButtonArea,
                  LocaleManager::getString("common.cancel.@text"), std::move(onUnassign));
}

void ManagerPanel::show(StationId station) {
    m_station = station;
    updateManager();
}

void ManagerPanel::updateManager() {
    // Looked up at each update and not kept, because a `Manager` is only a copy of the record at
    // that moment.
    const auto manager = Manager::at(m_station);
    m_vacancy->setVisible(!manager);
    m_manager->setVisible(manager.has_value());
    // The hidden parts keep their last contents; they are filled again before a later manager
    // becomes visible to the player.
    if (!manager)
        return;
    m_card->show(*manager);
    m_meter->show(*manager);
    m_skillButton->show(*manager);
}

} // namespace ruvid::windows
