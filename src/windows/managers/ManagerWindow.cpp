/*
 * Brings together the panel of a station's manager, the waiting managers sorted into tabs by
 * effect, and the bar for hiring. The parts are built once; each opening makes a new
 * `ManagerRoster` for the station in `vars()`, starts listening and refreshes everything. Hiring
 * goes to the roster, whose change events come back to `updataUI()`, so the handlers need not
 * redraw the panel themselves. Closing takes all listeners off again.
 */
#include "windows/managers/ManagerWindow.hpp"

#include "framework/events/NResponder.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/Skins.hpp"
#include "windows/managers/ManagerPanel.hpp"
#include "windows/parts/PurchaseBar.hpp"

#include <span>

namespace ruvid::windows {

namespace {

constexpr Point panelCorner{23, 26};
constexpr double tabsY = 290;
constexpr double tabGap = 2;
constexpr double tabIconY = 19;
constexpr Rect listBox{23, 384, 924, 850};
constexpr Rect listArea{35, 396, 908, 826};
constexpr double rowGap = 10;
constexpr Point hireCenter{485, 1312};

/// Tab i lists the effect i + 1. A shaft has no skill for the load, and digs where the others load.
struct TabSet {
    std::string_view skin;
    std::span<const std::string_view> icons;
};

constexpr std::string_view shaftIcons[] = {"jg_yq_icon1", "jg_yq_icon2", "jg_yq_icon_3"};
constexpr std::string_view haulageIcons[] = {"jg_yq_icon1", "jg_yq_icon2", "jg_yq_icon3", "jg_yq_icon4"};

TabSet tabsOf(WorkerType type) {
    // The number of icons also sets the number of tabs: three for a shaft, four for the others.
    return type == WorkerType::RUVID ? TabSet{"jg_yq", shaftIcons} : TabSet{"jg_yq2", haulageIcons};
}

std::shared_ptr<Image> imageOf(std::string_view name, std::string_view suffix = {}) {
    return make<Image>(findTexture(std::string(name).append(suffix)));
}

} // namespace

ManagerWindow::ManagerWindow() : ManagerDialog("ManagerWindow.lab.@text", /*haveBottomBar=*/false) {}

void ManagerWindow::initialize() {
    ManagerDialog::initialize();
    addAssignedManager();
    addWaitingList();
    addHireBar();
}

void ManagerWindow::addAssignedManager() {
    m_panel = &addAt<ManagerPanel>(panelCorner, Callback<>(this, &ManagerWindow::canceldesignateHandler));
}

void ManagerWindow::addWaitingList() {
    m_tabs = &addAt<TabBar>({0, tabsY}, TabBar::Direction::Horizontal, tabGap);
    // `updataUI()` does not call `showWaiting()` itself, so the list depends on this signal to be
    // filled.
    m_tabs->changed.connect({this, &ManagerWindow::showWaiting});

    addPanel(*this, "income_breakdown_bg", listBox, boxGrid);
    // The hint shares the list's area and is visible only while the list is empty.
    m_emptyHint =
        &addText(*this, LocaleManager::getString("ManagerWindow.nobodyWaits.@text"), listArea, hintLook);
    m_list = &addAt<GList<ManagerListItem>>(listArea.origin(), listArea.size(), ListOptions{.gap = rowGap});
}

void ManagerWindow::addHireBar() {
    m_hire = &addAt<PurchaseBar>(hireCenter, STYLE_BTN_FLAT_GREEN_LONG,
                                 LocaleManager::getString("ManagerWindow.buyBtn.@text"),
                                 Callback<>(this, &ManagerWindow::buyHandler));
}

void ManagerWindow::onOpen() {
    ManagerDialog::onOpen();
    // Must come before `listen()` and `updataUI()`, whose handlers ask the roster for the station
    // and the price.
    m_roster = ManagerRoster(vars());
    listen();
    updataUI();
}

void ManagerWindow::listen() {
    using namespace ApplicationCMD;
    LoginModelLocator::instance().bind(&LoginModelLocator::goldValue, {this, &ManagerWindow::updateCostLab});
    NResponder::add(MANAGERLISTITEM_DESIGNATE, {this, &ManagerWindow::managerlistitemDesignate});
    NResponder::add(MANAGER_CHANGE, {this, &ManagerWindow::updataUI});
    NResponder::add(MANAGER_DELETE, {this, &ManagerWindow::updataUI});
    NResponder::add(MANAGER_START_BUFF, {m_panel, &ManagerPanel::updateManager});
    NResponder::add(MANAGER_BUFF_END, {m_panel, &ManagerPanel::updateManager});
    // The mine of an archive may lack the station.
    NResponder::add(SELECT_WORLD, {this, &ManagerWindow::hide});
}

void ManagerWindow::onClose() {
    ManagerDialog::onClose();
    LoginModelLocator::instance().unbind(this);
    NResponder::removeAll(this);
    // Two listeners are registered in the panel's name, so removing those of the window would
    // leave them active.
    NResponder::removeAll(m_panel);
}

void ManagerWindow::updataUI() {
    m_panel->show(m_roster.station());
    showTabs();
    updateCostLab();
}

void ManagerWindow::showTabs() {
    const TabSet tabs = tabsOf(m_roster.station().type);
    // `tabs` is captured by value, which is cheap and lasting: it holds only views of constant
    // arrays. In these skins, `_down` is the face at rest and `_up` the selected one.
    m_tabs->setTabs(static_cast<int>(tabs.icons.size()), [tabs](Button& tab, int index) {
        tab.setSkin(Button::Skin::Default, imageOf(tabs.skin, "_down"));
        tab.setSkin(Button::Skin::Selected, imageOf(tabs.skin, "_up"));
        tab.setIcon(imageOf(tabs.icons[index]));
        tab.setIconPosition(Point((tab.width() - tab.icon()->width()) / 2, tabIconY));
    });
    // Done after `setTabs()`, because the width depends on the number of tabs. The box's centre is
    // at 485, so a bar 700 wide starts at 135.
    m_tabs->setX(listBox.center().x - m_tabs->width() / 2);
}

void ManagerWindow::showWaiting() {
    // Without a selection, the first tab counts, which is effect 1; the tab with index 2 lists
    // effect 3.
    const auto effect = static_cast<DirectorEffectType>(m_tabs->selectedIndex().value_or(0) + 1);
    std::vector<Manager> managers = m_roster.waiting(effect);
    // Tested before the vector is moved into the list, after which its contents can no longer be
    // relied on.
    m_emptyHint->setVisible(managers.empty());
    m_list->setDataProvider(std::move(managers));
}

void ManagerWindow::updateCostLab() {
    m_hire->showPrice(m_roster.hirePrice());
}

void ManagerWindow::buyHandler() {
    // Turns to the tab of the new manager's skill, the reverse of the step in `showWaiting()`:
    // effect 3 is index 2. `director` can be used here because `hire()` draws each manager from a
    // template.
    if (const auto hired = m_roster.hire())
        m_tabs->setSelectedIndex(static_cast<int>(hired->director->effectType()) - 1);
    else
        PurchaseBar::tellCashIsShort();
}

} // namespace ruvid::windows
