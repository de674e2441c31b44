/*
 * Pins the figures of a mine's economy to exact decimals: first the bare formulas, then what
 * MineEconomy makes of a MineState and the installed tables. The economy is built once on the
 * fixture's mine and reads it afresh at a call, so a test changes the mine and asks again. Tables
 * are installed before the first question, because they reach the economy through the shared
 * MetadataManager and not through its constructor.
 */
#include "config/tables/MetadataManager.hpp"
#include "framework/fixtures/LogRecorder.hpp"
#include "model/economy/MineEconomy.hpp"
#include "model/fixtures/SmallTables.hpp"
#include "platform/fixtures/LoopTest.hpp"

namespace ruvid::model {
namespace {

using enum WorkerType;
using D = BigDecimal;

constexpr StationId firstShaft = StationId::shaft(0);

/// Has neither a save nor a display.
class EconomyTest : public test::LoopTest {
protected:
    void install(protocol::PsCfgMetadataLibrary tables = test::smallTables()) {
        config::MetadataManager::instance().install(std::move(tables));
    }

    // An id above zero is enough to count as managed here; no manager records stand behind these
    // numbers.
    void manageEverything() {
        mine.ruvidManagerId = {1};
        mine.elevatorManagerId = 2;
        mine.haulerManagerId = 3;
    }

    // Must stay declared before the economy, which is constructed from it: members are initialised
    // in the order of their declaration.
    MineState mine;
    MineEconomy economy{mine, 101};
};

// Expected values are text, so they become decimals without passing through a double. The direct
// cost is the curve's value cut to four digits, not rounded: 11.388283833246218 gives 11.38.
// Manager prices grow eightfold a step from 12500 to 100000 and on to 51200000, and the price for
// a million managers equals double's largest value, about 1.797E+308, times 100000.
TEST(Formulas, FollowTheirCurvesToTheDigit) {
    const std::pair<D, const char*> cases[]{
        {Formulas::getRuvidValue(1, 1, 1), "20"},
        {Formulas::getRuvidValue(2, 1, 1), "21.21"},
        {Formulas::getRuvidValue(10, 3, 2), "261.54"},
        {Formulas::getRuvidValue(100, 1, 1), "1993000"},
        {Formulas::getElevatorValue(1, 1), "500"},
        {Formulas::getElevatorValue(2, 1), "1110.7106103557052"},
        {Formulas::getHaulerValue(2, 1), "1605"},
        {Formulas::getHaulerValue(10, 1), "12790"},
        {Formulas::getMiningquantity(20, 100, 50, 3, 5), "7.5"},
        {Formulas::getMiningquantity(20, 100, 0, 1, 5), "0"},
        {Formulas::calculateUpgradeCost(RUVID, 1, 3), "30"},
        {Formulas::calculateUpgradeCost(RUVID, 2), "11.388283833246218"},
        {Formulas::calculateUpgradeCost(HAULER, 2), "569.4141916623109"},
        {Formulas::directCalculateUpgradeCost(RUVID, 1, 2), "11.38"},
        {Formulas::directCalculateUpgradeCost(RUVID, 1, 11), "218.9"},
        {Formulas::directCalculateUpgradeCost(ELEVATORER, 1, 2), "569.4"},
        {Formulas::directCalculateUpgradeCost(ELEVATORER, 2400, 2400), "0"},
        {Formulas::buyManagerCost(0), "100"},
        {Formulas::buyManagerCost(3), "12500"},
        {Formulas::buyManagerCost(4), "100000"},
        {Formulas::buyManagerCost(7), "51200000"},
        {Formulas::buyManagerCost(1'000'000).round(BigDecimal::defMathContext), "1.797E+313"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, D(expected));
}

TEST_F(EconomyTest, IdleIncomeIsATenthOfTheSlowestStationOnceAllAreManaged) {
    install();
    for (const StationId station : {firstShaft, StationId::elevator(), StationId::warehouse()}) {
        manageEverything();
        mine.setManagerId(station, 0);
        EXPECT_EQ(economy.getDPI(), 0);
    }

    // The loop left the warehouse without its manager.
    manageEverything();
    EXPECT_EQ(economy.throughput(StationId::warehouse()), 83.33);
    // The shaft is slowest with 2.5. At level 100 it still sets the pace, and with a second shaft
    // the income meets a tenth of the warehouse's 83.33. That second shaft has no manager, which
    // does not stop the income.
    EXPECT_EQ(economy.getDPI(), 0.25);
    mine.ruvidLevels = {100};
    EXPECT_EQ(economy.getDPI(), 5);
    mine.level = 2;
    mine.ruvidLevels = {100, 1};
    EXPECT_EQ(economy.getDPI(), 8.333);
}

TEST_F(EconomyTest, AShaftsSpeedUnderASkillIsAWholeNumber) {
    install();
    // 2.5 is also the speed without a skill, so a bonus of 1.8 percent is lost to the whole
    // number.
    EXPECT_EQ(economy.throughput(firstShaft, 1, {.moveSpeed = 1.018}), 2.5);
    EXPECT_EQ(economy.throughput(firstShaft, 1, {.moveSpeed = 2, .loadingSpeed = 2}), 5);
}

TEST_F(EconomyTest, ArrowsAndTheMaxStepPriceLevelsAlike) {
    install();
    struct Case {
        StationId station;
        int level;
        D cash;
        double discount;
        int arrow;
        int max;
    };
    const Case cases[]{
        {firstShaft, 1, 11.38, 1, 0, 2},
        {firstShaft, 1, 11.39, 1, 1, 2},
        {firstShaft, 1, 25, 1, 2, 3},
        {firstShaft, 1, 220, 1, 2, 11},
        {firstShaft, 1, 2.8, 0.75, 0, 2},
        {firstShaft, 1, 2.9, 0.75, 1, 2},
        {firstShaft, 800, 1e300, 1, 800, 800},
        {StationId::elevator(), 2000, 1e300, 1, 2001, 2400},
        {StationId::warehouse(), 2400, 1e300, 1, 2400, 2400},
    };
    // Cash equal to the price of 11.38 earns no arrow yet reaches level 2. The max step names the
    // next level even when 2.8 cannot pay for it, and at the top level both answer that level.
    for (const auto& [station, level, cash, discount, arrow, max] : cases) {
        mine.setStationLevel(station, level);
        EXPECT_EQ(economy.getMaxLevle(station, level, cash, discount), arrow) << cash;
        EXPECT_EQ(economy.maxAffordableLevel(station, cash, discount), max) << cash;
    }
    // The loop left the warehouse and the shaft at high levels, and the price counts from the
    // mine's current one. A discount of 1 means the full price, while 0.75 takes three quarters
    // off: 11.38 becomes 2.845.
    mine = {};
    EXPECT_EQ(economy.upgradePrice(firstShaft, 2, 0.75), D(2.845));
}

TEST_F(EconomyTest, SuperCashOpensAShaftForItsSecondsOfIdleIncomeWithinBounds) {
    auto tables = test::smallTables();
    tables.envPairList = {{.id = 1, .value = "0.5"}};
    install(tables);
    // Without managers there is no idle income to divide by, so no price comes back.
    EXPECT_FALSE(economy.openMineCost(1000));

    manageEverything();
    // Idle income is 0.25, so 1000 cash is 4000 seconds, and at 0.5 a second costs 2000. The same
    // sum gives 2000000 and 4 for the others, which the bounds turn into 9999 and 10.
    for (const auto& [cash, superCash] : {std::pair(1000, 2000), {1'000'000, 9999}, {2, 10}})
        EXPECT_EQ(economy.openMineCost(cash), D(superCash));
}

TEST_F(EconomyTest, AMissingRowIsLoggedAndNeitherPaysNorGivesAnythingAway) {
    install();
    const test::LogRecorder log;
    manageEverything();
    mine.level = 3;
    EXPECT_EQ(economy.getDPI(), 0);
    EXPECT_THAT(log.text(), testing::HasSubstr("minePrestige is null"));
    // No value is returned rather than a price of zero, which would make the shaft free.
    EXPECT_FALSE(economy.upgradePrice(StationId::shaft(30), 2));
    EXPECT_EQ(economy.throughput(StationId::elevator(), 0), 0);
}

} // namespace
} // namespace ruvid::model
