/*
 * Builds the card, the skill meter and the buttons of a row once, and refills card and meter
 * whenever the row is given a manager. The buttons change no data themselves: one opens the sell
 * window with the row's manager, the other dispatches the manager's id for `ManagerWindow` to
 * handle.
 */
#include "windows/managers/ManagerListItem.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/Skins.hpp"
#include "widgets/parts/WideButton.hpp"
#include "windows/managers/ManagerCard.hpp"
#include "windows/managers/SkillMeter.hpp"

namespace ruvid::windows {

namespace {

constexpr Size rowSize{900, 220};
constexpr Point cardCorner{18, 16};
constexpr double textWidth = 430;
constexpr Point sellButtonCorner{737, 22};
constexpr Rect assignButtonArea{684, 120, 200, 80};

} // namespace

ManagerListItem::ManagerListItem() {
    setSize(rowSize);
    addPanel(*this, "manager_row_bg", Rect(rowSize), boxGrid);
    m_card = &addAt<ManagerCard>(cardCorner, textWidth, ManagerCard::SkillIcon::Shown);
    m_meter = &addAt<SkillMeter>(cardCorner + ManagerCard::thirdLine, textWidth);
    // `data()` is still the record as it was read, but `Manager::skill()` compares its times with
    // the present. Showing the same data again is therefore enough to move on from a cool-down
    // that has ended.
    m_meter->ranOut.connect({this, [this] { m_meter->show(data()); }});
    addButtons();
}

void ManagerListItem::addButtons() {
    addSkinButton(*this, "shop", sellButtonCorner, {this, &ManagerListItem::sellHandler}).setName("sellBtn");

    addWideButton(*this, WideButton::Face::Blue, assignButtonArea,
                  LocaleManager::getString("ManagerWindow.designateBtn.@text"),
                  {this, &ManagerListItem::designateHandler});
}

void ManagerListItem::onData(const Manager& manager) {
    m_card->show(manager);
    m_meter->show(manager);
}

void ManagerListItem::sellHandler() const {
    // The whole `Manager` is passed on as the window's data, and the list stays open behind it.
    WindowManager::showWindow(WindowType::WINDOW_MANAGER_SELL, data(), /*hideCurrent=*/false);
}

void ManagerListItem::designateHandler() const {
    NResponder::dispatch(ApplicationCMD::MANAGERLISTITEM_DESIGNATE, data().id());
}

} // namespace ruvid::windows
