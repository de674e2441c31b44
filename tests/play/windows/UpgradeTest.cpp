/*
 * Buys levels for shafts, the elevator and the warehouse in the upgrade window, and checks the
 * price, the button, the rows of figures and the world behind them. A test opens the window at a
 * station, picks a step such as X10 or MAX, and taps the purchase button, whose caption tells how
 * many levels it would buy. Cash, skills and even the shaft itself also change behind the open
 * window, which has to follow.
 */
#include "framework/number/BigNumberUtil.hpp"
#include "play/windows/WindowsTest.hpp"
#include "windows/parts/PurchaseBar.hpp"
#include "windows/upgrade/FigureRow.hpp"

namespace ruvid::test {

namespace {

using testing::ElementsAre;

constexpr int shaftDiscount30 = 1021;
constexpr int elevatorLoadX2 = 3041;
constexpr int warehouseLoadingX2 = 2031;

class UpgradeTest : public WindowsTest {
protected:
    // Looked up afresh at each call, so the result belongs to the window that is open now.
    static Button& purchaseButton() { return get<windows::PurchaseBar>().button(); }
    static GLabel& price() { return get<AmountTag>({}, &get<windows::PurchaseBar>()).label(); }

    /// The label, the value and the gain.
    static std::vector<std::string> row(int index) { return labels(findAll<windows::FigureRow>().at(index)); }

    // Collects the indices of the rows whose amount is green. The index also has to grow for the
    // other rows, or later ones would be reported too low.
    static std::vector<int> boostedRows() {
        std::vector<int> boosted;
        for (int index = 0; auto* row : findAll<windows::FigureRow>()) {
            if (get<AmountTag>({}, row).label().color() == ColorUtil::GREEN)
                boosted.push_back(index);
            ++index;
        }
        return boosted;
    }
};

TEST_F(UpgradeTest, MaxBuysWhatTheCashPaysForAndTheSceneFollowsAfterAPause) {
    start({.cash = 1000, .shafts = 2, .level = 1});
    openUpgrade(firstShaft);
    EXPECT_EQ(price().text(), "11");

    tapText("MAX", topWindow());
    // Nineteen levels cost 887.7 of the 1000 and lead from level 1 to 20.
    EXPECT_EQ(purchaseButton().label(), "Upgrade X19");
    tap(purchaseButton());
    EXPECT_EQ(cash(), BigDecimal("112.3"));
    EXPECT_TRUE(shows("Shaft 1 · Level 20"));

    // The window tells the new level at once, while the shaft in the scene does not show it before
    // the pause is over.
    EXPECT_FALSE(shows("20", &view(firstShaft)));
    advance(3s);
    EXPECT_TRUE(shows("20", &view(firstShaft)));
    crashAndRestart();
    EXPECT_THAT(world().ruvidLevels, ElementsAre(20, 1));
    EXPECT_EQ(cash(), BigDecimal("112.3"));
}

TEST_F(UpgradeTest, ClosingSavesAtOnceAndTheStepIsKeptForTheNextStation) {
    start({.cash = 1e9});
    openUpgrade(elevator);
    tapText("X10", topWindow());
    tap(purchaseButton());
    closeWindow();

    // The step picked at the elevator must still hold in this newly opened window.
    openUpgrade(warehouse);
    EXPECT_EQ(purchaseButton().label(), "Upgrade X10");
    EXPECT_EQ(findAll<windows::FigureRow>().size(), 5);
    const BigDecimal left = cash();
    crashAndRestart();
    // The elevator starts at level 5, and X10 brings it to 15.
    EXPECT_EQ(world().elevatorLevel, 15);
    EXPECT_EQ(cash(), left);
}

TEST_F(UpgradeTest, LeavingRightAfterAPurchaseEarnsAtTheNewRate) {
    start({.cash = 1e9, .managed = true});
    const BigDecimal before = world().getDPI();
    openUpgrade(firstShaft);
    tap(purchaseButton());
    restart(100s);

    // If the rate had not risen, the next check could not tell the new rate from the old.
    ASSERT_GT(world().getDPI(), before);
    EXPECT_EQ(world().idleCollectValue, world().getDPI() * 100);
}

TEST_F(UpgradeTest, TheButtonFollowsTheCash) {
    start({.cash = 500, .shafts = 2, .level = 1});
    openUpgrade(elevator);
    tapText("MAX", topWindow());
    // MAX still offers one level when the cash pays for none, and a tap then buys nothing.
    EXPECT_EQ(purchaseButton().label(), "Upgrade X1");
    tap(purchaseButton());
    EXPECT_EQ(world().elevatorLevel, 1);

    // The level costs more than 500 and no more than 570, so this credit lets the same button buy
    // without the window being reopened.
    LoginModelLocator::instance().credit(Currency::Gold, 70);
    tap(purchaseButton());
    EXPECT_EQ(world().elevatorLevel, 2);
    EXPECT_FALSE(purchaseButton().isEnabled());
}

TEST_F(UpgradeTest, OnlyCrossingAMilestonePaysItsBonus) {
    struct Case {
        StationId station;
        int level;
        const char* step;
        int reached;
        int bonus;
    };
    // Reaching 10 pays, leaving it does not, and a step of 50 also pays for a milestone that it
    // jumps over. A step ends at the last level, which is 800 for a shaft and 2400 for the
    // elevator, so X10 from 795 buys 5.
    constexpr Case cases[] = {
        {firstShaft, 8, "X1", 9, 0},       {firstShaft, 9, "X1", 10, 1},
        {firstShaft, 10, "X1", 11, 0},     {warehouse, 9, "X50", 59, 1},
        {firstShaft, 795, "X10", 800, 50}, {firstShaft, 800, "X10", 800, 0},
        {elevator, 2399, "X50", 2400, 50}, {elevator, 2400, "MAX", 2400, 0},
    };
    start({.cash = 1e300});
    for (const auto& [station, level, step, reached, bonus] : cases) {
        SCOPED_TRACE(level);
        world().setStationLevel(station, level);
        const BigDecimal before = superCash();
        openUpgrade(station);
        tapText(step, topWindow());
        // From 795 the caption reads X5. At 800 nothing is left to buy, and it reads MAX.
        EXPECT_EQ(purchaseButton().label(),
                  reached > level ? fmt::format("Upgrade X{}", reached - level) : "Upgrade MAX");
        tap(purchaseButton());
        EXPECT_EQ(world().stationLevel(station), reached);
        EXPECT_EQ(superCash() - before, bonus);
        closeWindow();
    }
}

TEST_F(UpgradeTest, ADiscountLastsAsLongAsItsSkill) {
    start({.cash = 1000, .shafts = 2, .level = 1});
    assign(firstShaft, shaftDiscount30);
    tapSkill(firstShaft);
    openUpgrade(firstShaft);
    tapText("X10", topWindow());
    // The price without the skill is 218, and 30% off gives 152.6, shown as 153.
    EXPECT_EQ(price().text(), "153");
    EXPECT_EQ(price().color(), ColorUtil::GREEN);

    // The window stays open while the skill ends, so the price and its colour must change by
    // themselves.
    advance(60s);
    EXPECT_EQ(price().text(), "218");
    EXPECT_EQ(price().color(), ColorUtil::WHITE);
}

TEST_F(UpgradeTest, UnderASkillARowGainsWhatItThenShows) {
    struct Case {
        StationId station;
        int skill;
        std::vector<int> boosted;
    };
    start({.cash = 1e9, .shafts = 2, .level = 1});
    for (const auto& [station, skill, boosted] :
         {Case{elevator, elevatorLoadX2, {0, 1}}, Case{warehouse, warehouseLoadingX2, {0, 3}}}) {
        assign(station, skill);
        tapSkill(station);
        openUpgrade(station);
        EXPECT_EQ(boostedRows(), boosted);

        const int loadRow = station == elevator ? 1 : 2;
        // Read before the purchase, because the row foretells what the purchase will add.
        const auto before = row(loadRow);
        const double load = tripValue(station) * view(station).skillFactors().capacity;
        tap(purchaseButton());
        const double nextLoad = tripValue(station) * view(station).skillFactors().capacity;
        // The gain includes the skill's factor. If a load grew from 10 to 12 under a factor of 2,
        // the row would have to promise 4.
        EXPECT_EQ(before.at(2), "+ " + BigNumberUtil::print(nextLoad - load));
        closeWindow();
    }
}

TEST_F(UpgradeTest, NothingIsSoldForAShaftThatAnArchiveHasTakenAway) {
    start({.cash = 1e9, .shafts = 2});
    for (const auto open : {&openUpgrade, &openManagers}) {
        // This is a copy, so the world changes only when the records are replaced.
        auto mines = world().minefieldData;
        // Index 1 is the last of the two shafts, the one that pop_back() takes away.
        open(StationId::shaft(1));
        mines.at(101).ruvidLevels.pop_back();
        world().replaceRecords(world().continentDic, mines);
        ASSERT_FALSE(find<windows::PurchaseBar>());

        // Puts the shaft back at level 1, so that the next round has one to open its window for.
        mines.at(101).ruvidLevels.push_back(1);
        world().replaceRecords(world().continentDic, mines);
    }
}

} // namespace

} // namespace ruvid::test
