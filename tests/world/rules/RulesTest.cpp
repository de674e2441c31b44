/*
 * Tests which state each mine has on the map and how much the idle mines pay out. Every test
 * starts from a table of five mines and a player in the first, then buys mines and sets back their
 * last collection to let income build up. Collection is started first, then asked for sums or told
 * to collect.
 */
#include "config/tables/MetadataManager.hpp"
#include "model/fixtures/ModelTest.hpp"
#include "model/shop/ItemModelLocator.hpp"
#include "world/rules/Collection.hpp"
#include "world/rules/Mines.hpp"

namespace ruvid::test {
namespace {

using ruvid::world::Collection;
using testing::ElementsAre;
using testing::Pair;
using enum ruvid::world::CityState;

/// Mines 101 to 105, of which 104 is disabled.
void installTables() {
    // Only the mines are replaced; the other small tables stay as they are.
    auto tables = smallTables();
    tables.mineList.clear();
    for (int id = 101; id <= 105; ++id)
        tables.mineList.push_back({.id = id, .continentId = 1, .enabledFlag = id != 104});
    config::MetadataManager::instance().install(std::move(tables));
}

class MapRules : public ModelTest {
protected:
    MapRules() : ModelTest(&installTables) { play(); }

    // Buys the mine and then overwrites its income and collection time, so that income times
    // secondsAgo is what it has earned before boosts.
    static void buyIdleMine(int id, double income, int secondsAgo) {
        model::MineInfoVO& mine = buyMine(id);
        mine.idleCashIps = income;
        mine.lastCollectTimeSeconds = now() - secondsAgo;
    }

    static auto standings() {
        std::vector<std::pair<int, ruvid::world::CityState>> result;
        for (const auto& [mine, state] : ruvid::world::Mines::standings())
            result.emplace_back(mine->id(), state);
        return result;
    }

    Collection m_collection;
};

// Mine 104 is absent from the list, and 105 stays closed although 103, the last one before the
// gap, is owned.
TEST_F(MapRules, ADisabledRowHasNoMarkerAndBarsTheMinesBehindIt) {
    buyMine(102);
    buyMine(103);
    EXPECT_THAT(standings(), ElementsAre(Pair(101, STATE_CURRENT), Pair(102, STATE_OPENED),
                                         Pair(103, STATE_OPENED), Pair(105, STATE_CLOSED)));
}

TEST_F(MapRules, EarningsCountAMinesOwnBoostAndTheMultiplierAsItWasAtTheStart) {
    world().idleCashIps = 1e6;
    buyIdleMine(102, 1, 100);
    buyIdleMine(103, 10, 100);
    world().setAdBoost(103, now(), 600);
    auto& bag = ItemModelLocator::instance();
    bag.addItemByID(timedBoost2, 1);
    bag.addItemByID(timedBoost3, 1);
    bag.useItemByID(timedBoost3);

    m_collection.start();
    EXPECT_EQ(m_collection.earnings(101), 0);
    EXPECT_EQ(m_collection.earnings(102), 300);
    // Mine 102 has earned 1 * 100 s * 3 = 300. Mine 103 has 10 * 100 s * 3 = 3000, doubled to 6000
    // by its own ad boost. The current mine adds nothing despite its huge income.
    EXPECT_EQ(m_collection.total(), 300 + 6000);

    bag.useItemByID(timedBoost2);
    advance(1.5s);
    // The boost used after the start does not count. Of the 1.5 s one whole second pays, at the
    // old multiplier: 300 + 3 = 303.
    EXPECT_EQ(m_collection.earnings(102), 303);
}

TEST_F(MapRules, ASecondRewardRightAfterTheFirstPaysNothing) {
    buyIdleMine(102, 5, 100);
    world().haveGetIdleValue = false;
    world().lastCollectTimeSeconds = 12345;
    m_collection.start();
    m_collection.collect();
    m_collection.collect();
    // 5 * 100 s = 500, paid once. The current mine's own collection time must stay untouched.
    EXPECT_EQ(wallet().balance(Currency::Gold), 500);
    EXPECT_EQ(world().lastCollectTimeSeconds, 12345);
}

TEST_F(MapRules, AClockSetBackTakesNoCashAway) {
    wallet().setBalance(Currency::Gold, 1000);
    buyIdleMine(102, 5, 100);
    // The last collection now lies 3500 s in the future, which at 5 a second would come to -17500.
    clock().shiftWall(-1h);
    m_collection.start();
    m_collection.collect();
    EXPECT_EQ(wallet().balance(Currency::Gold), 1000);
}

} // namespace
} // namespace ruvid::test
