/*
 * Lists the shafts that have a manager, with the income of each and a total above them. Opening
 * the window subscribes to the start and end of skills and fills the list; closing it
 * unsubscribes. Either event leads through `updateSoon` to `updateData`, which rebuilds the rows
 * from the world model. The start button goes through the same `managedShafts` snapshot, so it
 * acts on the shafts that the list would show.
 */
#include "windows/overview/OverviewWindow.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/Skins.hpp"
#include "widgets/parts/WindowItemTitleBar.hpp"

namespace ruvid::windows {

namespace {

constexpr Rect titleBarArea{6, 24, 959, 96};
constexpr Point totalEnd{930, 72};
constexpr TextLook totalLook{.size = 44, .align = HAlign::Right};
constexpr double cashIconSize = 66;
constexpr Rect listArea{37, 142, 931, 1100};
constexpr double rowGap = 9;
constexpr Rect hintArea{110, 142, 750, 1100};
constexpr Point startAllCenter{485, 1340};

// Builds a fresh snapshot, with a copy of each manager, so rows do not follow later changes in the
// model until it is taken again.
std::vector<ManagedShaft> managedShafts() {
    auto& world = GameWorldModelLocator::instance();
    // Divisor of every share: an income of 30 in a total of 120 gives 0.25. A total of zero gives
    // a share of 0, which avoids the division.
    const BigDecimal total = world.getAllRuvidDpi();

    std::vector<ManagedShaft> shafts;
    for (const auto& [index, income] : world.allMinersDpi) {
        const auto station = StationId::shaft(index);
        // A shaft without a manager, or whose manager has no director, gets no row, so there can
        // be fewer rows than entries in `allMinersDpi`.
        if (const auto manager = Manager::at(station); manager && manager->director)
            shafts.push_back({.index = index,
                              .level = world.stationLevel(station),
                              .manager = *manager,
                              .income = income,
                              .share = total.isZero() ? 0 : (income / total).toNumber()});
    }
    return shafts;
}

} // namespace

OverviewWindow::OverviewWindow() : ManagerDialog("OverviewWindow.title.@text", /*haveBottomBar=*/true) {}

void OverviewWindow::initialize() {
    ManagerDialog::initialize();
    addTotal();
    addList();
    addStartAllButton();
}

void OverviewWindow::addTotal() {
    addAt<widgets::WindowItemTitleBar>(titleBarArea.origin(),
                                       LocaleManager::getString("OverviewWindow.cjl.@text"),
                                       titleBarArea.width, titleBarArea.height);
    m_total = &addAmount(*this, idleIncomeIcon, cashIconSize, totalEnd, totalLook);
}

void OverviewWindow::addList() {
    // Hint and list cover the same part of the window. `updateData` shows the hint when there are
    // no rows.
    m_emptyHint = &addText(*this, LocaleManager::getString("OverviewWindow.empty.@text"), hintArea, hintLook);
    m_list = &addAt<GList<OverviewItem>>(listArea.origin(), listArea.size(), ListOptions{.gap = rowGap});
}

void OverviewWindow::addStartAllButton() {
    addActionButton(*this, STYLE_BTN_FLAT_BLUE_LONG, LocaleManager::getString("OverviewWindow.btn.@text"),
                    startAllCenter, {this, &OverviewWindow::speedHandler});
}

void OverviewWindow::onOpen() {
    ManagerDialog::onOpen();
    NResponder::add(ApplicationCMD::MANAGER_START_BUFF, {this, &OverviewWindow::updateSoon});
    NResponder::add(ApplicationCMD::MANAGER_BUFF_END, {this, &OverviewWindow::updateSoon});
    m_list->reset();
    // No event arrives while the window is closed, so the rows and the total have to be read again
    // here.
    updateData();
}

void OverviewWindow::onClose() {
    ManagerDialog::onClose();
    // Drops both subscriptions from `onOpen`; otherwise a closed window would go on updating, and
    // reopening would subscribe it again.
    NResponder::removeAll(this);
}

void OverviewWindow::updateSoon() {
    // Thirty skills may start, or end, in one turn.
    platform::EventLoop::instance().atEndOfTurn({this, &OverviewWindow::updateData});
}

void OverviewWindow::updateData() {
    m_list->dataProvider().assign(managedShafts());
    m_emptyHint->setVisible(m_list->dataProvider().empty());
    m_total->setText(perSecond(GameWorldModelLocator::instance().totleDpi));
}

void OverviewWindow::speedHandler() {
    // The loop runs over its own vector, so a list that is refilled because a skill started cannot
    // disturb it.
    for (const ManagedShaft& shaft : managedShafts())
        shaft.manager.startSkill();
}

} // namespace ruvid::windows
