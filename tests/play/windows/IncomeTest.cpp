/*
 * Checks how a mine's income is paid after an absence and how videos and boosts multiply it. The
 * tests prepare a save, let time pass by restarts or by running the game, press the buttons of the
 * windows, and compare the wallet, the time left or the rows shown. Amounts are compared
 * approximately.
 */
#include "engine/display/MovieClip.hpp"
#include "model/shop/AdModelLocator.hpp"
#include "play/windows/WindowsTest.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "widgets/menus/BoostedPanel.hpp"
#include "windows/income/IncomeIncreaseItem.hpp"

namespace ruvid::test {

namespace {

using testing::ElementsAre;

constexpr int x2ForHours = 1101;
constexpr int x5ForAnHour = 1103;
constexpr int x2IdleForEver = 1107;
constexpr int x2LiveForEver = 1108;

constexpr int hour = 3600;

class IncomeTest : public WindowsTest {
protected:
    static bool offersEarnings() { return WindowManager::isOpen(WindowType::DIALOG_AD_COLLECT); }

    /// Leaves the wallet to the window alone.
    static void stopDeliveries() { unassign(warehouse); }

    static void openAdBoost() { openFromMenu("promoteBtn", WindowType::DIALOG_AD_SPEEDUP); }
    static double adBoostLeft() { return static_cast<double>(AdModelLocator::getSpeedupLeftTime(world())); }

    static void openMultiplier(bool isOnline) {
        // The panels are told apart by their place in the search result: the first is for idle
        // income, the second for income while playing.
        tap(*findAll<widgets::BoostedPanel>().at(isOnline ? 1 : 0));
        waitForWindow(WindowType::WINDOW_INCOME_INCREASE);
    }

    static std::vector<std::string> multiplierRows() {
        std::vector<std::string> rows;
        for (auto* row : findAll<windows::IncomeIncreaseItem>())
            rows.push_back(fmt::to_string(fmt::join(labels(row), " ")));
        return rows;
    }
};

TEST_F(IncomeTest, NothingIsOfferedForAShortAbsenceOrAnIdleMine) {
    // Together with the restart below this pins the limit: 30 s away offers nothing, 31 s does. A
    // true haveGetIdleValue means that no earnings are waiting.
    start({.managed = true, .away = 30s});
    EXPECT_FALSE(offersEarnings());
    EXPECT_TRUE(world().haveGetIdleValue);

    restart(31s);
    EXPECT_TRUE(offersEarnings());
    tap(button("Collect "));

    // Without the warehouse's manager the mine earns nothing by itself, so even an hour away
    // leaves nothing to offer.
    stopDeliveries();
    advance(2s);
    restart(1h);
    EXPECT_FALSE(offersEarnings());
    EXPECT_TRUE(world().haveGetIdleValue);
}

TEST_F(IncomeTest, EarningsWaitThroughARestartAndArePaidOnceWithTheIdleBoosts) {
    start({.managed = true, .edit = [](auto& world) { AdModelLocator::extendBoost(world.curMinefiedld); }});
    useBoost(x2IdleForEver);
    useBoost(x2LiveForEver);
    // Nothing is collected before the next restart, so the two absences add up: 1 h 2 min and 58
    // min make two hours.
    restart(1h + 2min + 3s);
    EXPECT_THAT(labels(topWindow()), testing::Contains(testing::StartsWith("1h 2m ")));
    restart(58min);
    tap(button("Collect "));
    const double paid = cash().toNumber();
    // Two hours are 7200 s, and two of the three doubling boosts count for idle income, so the sum
    // is 28,800 times the income per second. The boost for live play is the one left out.
    EXPECT_THAT(paid, isAbout(world().getDPI().toNumber() * 2 * hour * 2 * 2));

    // A crash directly after the payment shows that it was saved by then, and that the same
    // earnings are not offered again.
    crashAndRestart();
    EXPECT_FALSE(offersEarnings());
    EXPECT_THAT(cash().toNumber(), isAbout(paid));
}

TEST_F(IncomeTest, AVideoDoublesTheEarningsUnlessTheyHaveBeenTaken) {
    phone();
    start({.mines = 2, .managed = true, .away = 1000h});
    // Read before anything is collected, as the measure for both payments below.
    const double due = world().idleCollectValue.toNumber();

    tap(button("Collect X2"));
    // A skipped video pays nothing and leaves the offer open.
    skipVideo();
    ASSERT_TRUE(offersEarnings());
    // The video is requested first and the plain sum taken while it is pending. Its end must then
    // add nothing, so the wallet holds the sum once.
    tap(button("Collect X2"));
    tap(button("Collect "));
    watchVideo();
    EXPECT_THAT(cash().toNumber(), isAbout(due));

    restart(1000h);
    tap(button("Collect X2"));
    watchVideo();
    EXPECT_FALSE(offersEarnings());
    // One sum from the first absence and a doubled one from the second, equally long, make three.
    EXPECT_THAT(cash().toNumber(), isAbout(3 * due));
}

TEST_F(IncomeTest, ALateVideoDoesNotSettleAnotherMinesEarnings) {
    phone();
    start({.mines = 2, .managed = true, .away = 1h});
    tap(button("Collect X2"));
    tap(button("Collect "));

    // The other mine has earnings of its own waiting when the video that was requested in the
    // first one ends. They must stay uncollected.
    world().enteMinefield(102);
    watchVideo();
    EXPECT_TRUE(offersEarnings());
    EXPECT_FALSE(world().haveGetIdleValue);
}

TEST_F(IncomeTest, TheHouseAdDoublesTheIncomeForFourHoursAndEndsTheHint) {
    start({.shafts = 3});
    openAdBoost();
    // The clip in the window is the hint, which has to be gone once an ad has been watched.
    EXPECT_NE(find<MovieClip>({}, topWindow()), nullptr);
    tap(button("Watch"));
    ASSERT_TRUE(runUntil([] { return find("houseAdClose") != nullptr; }, 20s));
    tap("houseAdClose");
    EXPECT_TRUE(button("+4 hours").isEnabled());

    crashAndRestart(1h);
    EXPECT_EQ(AdModelLocator::instance().getValue(), 2);
    // Four hours less the hour away leave 10,800 s, so the boost has survived the crash and run on
    // meanwhile.
    EXPECT_NEAR(adBoostLeft(), 3 * hour, 5);
    openAdBoost();
    EXPECT_EQ(find<MovieClip>({}, topWindow()), nullptr);

    // Four more hours exceed the three that were left, so the boost is over and its time stops at
    // zero instead of going negative.
    restart(4h);
    openAdBoost();
    EXPECT_TRUE(button("Watch").isEnabled());
    EXPECT_EQ(world().adLeftTimeSeconds, 0);
}

TEST_F(IncomeTest, VideosAddUpToADay) {
    struct Case {
        int startedHoursAgo;
        int hoursLong;
        int hoursLeftAfterVideo;
    };
    phone();
    start(PreparedSave());
    openAdBoost();
    // In the first case 7 h are left and 4 are added, which makes 11. The second boost ran out an
    // hour ago, so it counts from zero. In the last two the whole length plus 4 h comes to 24 h or
    // more, and a full day is left, not the 21 h and 18 h that adding to the remainder would give.
    for (const auto& [ago, length, left] : {Case{1, 8, 11}, {5, 4, 4}, {3, 20, 24}, {10, 24, 24}}) {
        world().setAdBoost(world().curMinefiedld, StringUtils::getUtcTimes() - ago * hour, length * hour);
        // Found by its place as the last button, because its text changes once a boost is running.
        tap(*findAll<GButton>(topWindow()).back());
        watchVideo();
        EXPECT_NEAR(adBoostLeft(), left * hour, 20) << length << " hours long";
    }
}

TEST_F(IncomeTest, TheMultiplierIsBrokenDownForEachSide) {
    start({.edit = [](auto& world) {
        AdModelLocator::extendBoost(world.curMinefiedld);
        for (const int boost : {x2ForHours, x2IdleForEver})
            useBoost(boost);
    }});
    advance(2s);

    // Boosts of one group add up, and the video boost multiplies the result: 2 x 2 = 4 while
    // playing, and (2 + 2) x 2 = 8 while away. Two seconds have passed, so four hours show as 3h
    // 59m.
    openMultiplier(/*isOnline=*/true);
    EXPECT_THAT(multiplierRows(),
                ElementsAre("2x boost 3h 59m", "= 2x boost", "x 2x video boost 3h 59m", "= 4x cash"));
    closeWindow();

    openMultiplier(/*isOnline=*/false);
    EXPECT_THAT(multiplierRows(), ElementsAre("2x boost 3h 59m", "+ 2x while away ∞", "= 4x boost",
                                              "x 2x video boost 3h 59m", "= 8x idle cash"));
}

TEST_F(IncomeTest, ABoostLeavesTheBreakdownAsItRunsOutAndTheOthersCountOn) {
    start({.away = 59min, .edit = [](auto& world) {
               // The video boost lasts 59 min 30 s, so after 59 min away it has about 30 s left,
               // and the fivefold one a minute. They end one after the other while the window is
               // open.
               world.setAdBoost(world.curMinefiedld, StringUtils::getUtcTimes(), hour - 30);
               for (const int boost : {x5ForAnHour, x2ForHours})
                   useBoost(boost);
           }});
    advance(1s);
    openMultiplier(/*isOnline=*/true);

    const auto rowsOnceFewerThan = [](std::size_t count) {
        // The result of the wait is not used: if no row goes within 40 s, the comparison of the
        // rows fails instead.
        runUntil([count] { return multiplierRows().size() < count; }, 40s);
        return multiplierRows();
    };
    // Five rows become four as the video boost's goes, leaving 5 + 2 = 7. Some 30 s later the
    // fivefold boost and its row go too, and 2 remains.
    EXPECT_THAT(rowsOnceFewerThan(5),
                ElementsAre("5x boost 30s", "+ 2x boost 3h 0m", "= 7x boost", "= 7x cash"));
    EXPECT_THAT(rowsOnceFewerThan(4), ElementsAre("2x boost 3h 0m", "= 2x boost", "= 2x cash"));
}

} // namespace

} // namespace ruvid::test
