/*
 * Leads one player through the windows of the stations and another through those of income, with a
 * picture at each stop, in three languages. Captions that differ between the languages are looked
 * up by key with text(). The order matters, as a step often prepares what a later picture shows,
 * and windows are closed before the next one is opened from the mine.
 */
#include "model/shop/AdModelLocator.hpp"
#include "play/LanguageTour.hpp"
#include "play/windows/WindowsTest.hpp"
#include "widgets/ItemUseItem.hpp"
#include "widgets/menus/BoostedPanel.hpp"
#include "windows/managers/ManagerListItem.hpp"

namespace ruvid::test {
namespace {

constexpr int walkSpeedX2 = 1011;
constexpr int x2ForHours = 1101;
constexpr int x2IdleForEver = 1107;

/// Draws the mine's windows in each language, which finds missing texts and pictures, and gives the
/// screenshots to judge their looks by.
class WindowsTourTest : public LanguageTour<WindowsTest> {};

TEST_P(WindowsTourTest, StationWindows) {
    phone();
    start(
        {.cash = 1e7, .shafts = 2, .level = 9, .managed = true, .away = 26h + 3min, .edit = [](auto& world) {
             // Leaves the first shaft without a manager, so that the hires below find a free
             // station.
             world.ruvidManagerId.at(0) = 0;
         }});
    look("idle-earnings");
    tap(button(text("system.collectBtn")));

    openUpgrade(firstShaft);
    tapText("MAX", topWindow());
    look("upgrade-shaft");
    closeWindow();
    openUpgrade(elevator);
    look("upgrade-elevator");
    closeWindow();
    openUpgrade(warehouse);
    look("upgrade-warehouse");
    closeWindow();

    openManagers(firstShaft);
    tap(button(text("ManagerWindow.buyBtn")));
    // The first hire takes the shaft. This one has to wait, and so can be put up for sale.
    tap(button(text("ManagerWindow.buyBtn")));
    look("managers");
    tap(get("sellBtn", &get<windows::ManagerListItem>()));
    waitForWindow(WindowType::WINDOW_MANAGER_SELL);
    look("manager-sale");
    closeWindow();
    // The sale lay on top of the managers' window, so it takes two closes to get back to the mine.
    closeWindow();

    assign(StationId::shaft(1), walkSpeedX2);
    // Has a skill running when the overview is drawn.
    tapSkill(StationId::shaft(1));
    openFromMenu("summarizeBtn", WindowType::WINDOW_OVERVIEW);
    look("overview");
    closeWindow();
}

TEST_P(WindowsTourTest, IncomeWindows) {
    phone();
    start({.shafts = 3, .managed = true});
    openFromMenu("promoteBtn", WindowType::DIALOG_AD_SPEEDUP);
    look("ad-boost-offer");
    tap(button(text("AD.look")));
    watchVideo();
    look("ad-boost-running");
    closeWindow();

    useBoost(x2ForHours);
    useBoost(x2IdleForEver);
    look("item-used");
    tap(get<widgets::ItemUseItem>());
    look("boosts-running");
    for (const bool isOnline : {true, false}) {
        // Panel 1 leads to the online multiplier and panel 0 to the offline one.
        tap(*findAll<widgets::BoostedPanel>().at(isOnline ? 1 : 0));
        waitForWindow(WindowType::WINDOW_INCOME_INCREASE);
        look(isOnline ? "multiplier-online" : "multiplier-offline");
        closeWindow();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowsTourTest, testing::Values("en_US", "zh_CN", "zh_TW"));

} // namespace
} // namespace ruvid::test
