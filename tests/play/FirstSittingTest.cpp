/*
 * Plays the game from a new or prepared save and checks what a beginner meets: the tutorial, first
 * upgrades and managers, the second shaft, the menus and the pay after an absence. The helpers
 * build on one another: earn() taps workers until the wallet suffices, and upgradeTo(),
 * hireManager() and openNextShaft() call it before they buy. State lives in the running game, so a
 * step starts from what the one before left, open windows included. A fatal assertion leaves only
 * the helper it stands in, so the tests wrap such calls in ASSERT_NO_FATAL_FAILURE where they
 * cannot go on.
 */
#include "driver/GameTest.hpp"
#include "mine/nextshaft/OpenButton.hpp"
#include "mine/stations/ManagerItem.hpp"
#include "mine/stations/StationView.hpp"
#include "mine/stations/UpgradeButton.hpp"
#include "model/economy/Formulas.hpp"
#include "ui/controls/GButton.hpp"
#include "ui/controls/UIModelLocator.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "widgets/menus/BottomMenuUI.hpp"
#include "widgets/tutorial/NewbieGuide.hpp"
#include "widgets/tutorial/TutorialImg.hpp"
#include "widgets/tutorial/TutorialTip.hpp"

namespace ruvid::test {

using widgets::NewbieGuide;
using widgets::TutorialTip;

namespace {

constexpr StationId firstShaft = StationId::shaft(0);
constexpr std::array stations{firstShaft, StationId::elevator(), StationId::warehouse()};

/// A new player, who changes the game by touches alone.
class FirstSittingTest : public GameTest {
protected:
    static DisplayObject& named(const char* name) { return *UIModelLocator::instance().getUI(name); }

    static mine::StationView& viewOf(StationId station) {
        return dynamic_cast<mine::StationView&>(*world().station(station));
    }

    // Waits for a tip at each of the five targets, checks that it lies on the target, and taps the
    // target. The last tap buys in the upgrade window, which stays open, so the caller has to
    // close it.
    static void followTutorial() {
        for (const char* target :
             {NewbieGuide::minersName, NewbieGuide::elevatorName, NewbieGuide::carriersName,
              NewbieGuide::upgradeButtonName, NewbieGuide::purchaseButtonName}) {
            SCOPED_TRACE(target);
            ASSERT_TRUE(runUntil([] { return find<TutorialTip>() != nullptr; }, 20s));
            advance(0.3s);
            screenshot(fmt::format("tutorial-{}", target));
            // The settings button stands for the rest of the screen: a tip has to keep it from
            // being touched.
            EXPECT_FALSE(reachablePoint(get("settingBtn")));
            EXPECT_TRUE(named(target).globalBounds().contains(get<TutorialTip>().globalBounds().center()));
            tap(centerOf(named(target)));
        }
    }

    /// Keeps the stations going by hand until the wallet holds `price`.
    static void earn(const BigDecimal& price) {
        // A round taps the workers that can be reached and lets one second pass, so 600 rounds
        // give up after some ten minutes of game time instead of looping forever in a mine that
        // earns nothing.
        for (int round = 0; cash() < price; ++round) {
            ASSERT_LT(round, 600) << "Stuck at " << cash().toString() << " of " << price.toString();
            for (const char* workers :
                 {NewbieGuide::minersName, NewbieGuide::elevatorName, NewbieGuide::carriersName})
                if (const auto point = reachablePoint(named(workers)))
                    tap(*point);
            advance(1s);
        }
    }

    static void upgradeTo(StationId station, int level) {
        // The fatal assertion in earn() returns from earn() alone, and the rest of the round still
        // runs. HasFailure() then ends the loop, which would otherwise repeat without the level
        // ever rising.
        while (world().stationLevel(station) < level && !HasFailure()) {
            const int before = world().stationLevel(station);
            earn(world().economy().upgradePrice(station, before + 1).value());
            tap(get<mine::UpgradeButton>({}, &viewOf(station)));
            waitForWindow(WindowType::WINDOW_UPGRADE);
            tap(NewbieGuide::purchaseButtonName);
            EXPECT_EQ(world().stationLevel(station), before + 1);
            closeWindow();
        }
    }

    static void hireManager(StationId station) {
        earn(model::Formulas::buyManagerCost(0));
        tap(get<mine::ManagerItem>({}, &viewOf(station)));
        waitForWindow(WindowType::WINDOW_MANAGER);
        tapText(text("ManagerWindow.buyBtn"));
        // Buying may already have put the manager on the station. Only when the slot still holds
        // id 0 is the second button needed.
        if (world().managerId(station) == 0)
            tapText(text("ManagerWindow.designateBtn"));
        EXPECT_NE(world().managerId(station), 0);
        closeWindow();
    }

    static void openNextShaft() {
        // Counted before the purchase, because the wait at the end is for a number above this one.
        const int shafts = world().shaftCount();
        drag({400, 650}, {400, 350}, 0.3s, 0.3s);
        advance(0.5s);
        // The last button found is taken for the offer in gold, and the assertion confirms the
        // currency before earn() works towards its price.
        auto& offer = findAll<mine::OpenButton>().back()->offer();
        ASSERT_EQ(offer.currency(), Currency::Gold);
        earn(offer.price().value());
        screenshot("sitting-second-shaft");
        tap(offer.button());
        runUntil([&] { return world().shaftCount() > shafts; });
    }
};

TEST_F(FirstSittingTest, FromAnEmptySaveToAManagedMineThatEarnsWhileThePlayerIsAway) {
    start();
    ASSERT_NO_FATAL_FAILURE(followTutorial());
    EXPECT_EQ(world().stationLevel(firstShaft), 2) << "The first load pays for the first upgrade";
    closeWindow();
    EXPECT_EQ(find("shopBtn"), nullptr);

    upgradeTo(firstShaft, 5);
    EXPECT_NE(find("shopBtn"), nullptr);
    screenshot("sitting-menus");

    upgradeTo(firstShaft, 10);
    for (const StationId station : stations)
        hireManager(station);
    upgradeTo(firstShaft, 25);
    ASSERT_NO_FATAL_FAILURE(openNextShaft());
    EXPECT_LT(clock().monotonic(), 10min);

    // Balance and income are read before the restart, as the pay is checked as the difference from
    // them.
    const BigDecimal cashAtExit = cash();
    const BigDecimal idleIncome = world().getDPI();
    ASSERT_GT(idleIncome, 0);
    restart(1h);

    waitForWindow(WindowType::DIALOG_AD_COLLECT);
    screenshot("sitting-return");
    EXPECT_EQ(world().shaftCount(), 2);
    EXPECT_EQ(find<TutorialTip>(), nullptr);
    tapText(text("system.collectBtn"));
    // An hour is 3600 s of idle income, so 5 a second would bring 18000. The tolerance is 0.2
    // percent of the whole balance and not of the gain, since the difference carries the rounding
    // of both balances.
    EXPECT_NEAR((cash() - cashAtExit).toNumber(), idleIncome.toNumber() * 3600, cash().toNumber() * 0.002);

    restart();
    EXPECT_FALSE(WindowManager::currentWindow()) << "The hour is paid once";
}

TEST_F(FirstSittingTest, APlayerWhoLeavesDuringTheTutorialIsLedThroughItAgain) {
    start();
    // The tip lies on its target, so this tap goes where the first step of the tutorial wants it.
    // The player then leaves with the other steps undone.
    tap(get<TutorialTip>());
    advance(7s);
    restart(1h);

    ASSERT_NO_FATAL_FAILURE(followTutorial());
    closeWindow();
    EXPECT_TRUE(reachablePoint(get("settingBtn")));
}

TEST_F(FirstSittingTest, ASecondShaftBringsTheMenuAsLevelFiveDoes) {
    // Level 1 keeps the shaft below the level 5 that brings the menu in the first test, so here
    // only the second shaft can bring it.
    start({.cash = 1e6, .level = 1});
    ASSERT_NO_FATAL_FAILURE(followTutorial());
    closeWindow();
    ASSERT_NO_FATAL_FAILURE(openNextShaft());
    EXPECT_NE(find("shopBtn"), nullptr);
    EXPECT_NE(find<mine::ManagerItem>(), nullptr);
}

TEST_F(FirstSittingTest, TheHintsOfTheFirstMineComeWithItsShaftsAndGoForGood) {
    // numChildren serves as the predicate: a TutorialImg without children counts as no arrow.
    const auto arrows = [] {
        return std::ranges::count_if(findAll<widgets::TutorialImg>(&get<widgets::BottomMenuUI>()),
                                     &Sprite::numChildren);
    };
    start({.cash = 1e12, .level = 10});
    EXPECT_EQ(arrows(), 1) << "At the shop";
    // The number is the shaft count after the opening, and one arrow is due for each shaft beyond
    // the first: 4 shafts give 3.
    for (const int shafts : {2, 3, 4}) {
        ASSERT_NO_FATAL_FAILURE(openNextShaft());
        EXPECT_EQ(arrows(), shafts - 1);
    }
    screenshot("sitting-hints");

    tap("worldBtn");
    crashAndRestart();
    EXPECT_EQ(arrows(), 0);
}

TEST_F(FirstSittingTest, AnArchiveThatArrivesDuringTheTutorialEndsIt) {
    start();
    // This is a copy. The edit reaches the game only through replaceRecords(), which swaps in the
    // whole set of records at once.
    auto mines = world().minefieldData;
    mines.at(101).ruvidLevels = {20, 10};
    world().replaceRecords(world().continentDic, mines);

    EXPECT_EQ(find<TutorialTip>(), nullptr);
    EXPECT_TRUE(reachablePoint(get("shopBtn")));
}

} // namespace

} // namespace ruvid::test
