/*
 * Checks the map's panel that collects idle earnings and boosts all mines for a video. The tests
 * of earnings and boosts begin with the panel open and an ad loaded, and the last one tries the
 * ways to close a panel. Restarts show what has been saved.
 */
#include "model/shop/AdModelLocator.hpp"
#include "play/world/MapTest.hpp"
#include "world/panels/CollectPanel.hpp"
#include "world/panels/RelivePanel.hpp"

namespace ruvid::test {
namespace {

using ruvid::world::CollectPanel;
using ruvid::world::RelivePanel;

class Collecting : public MapTest {
protected:
    /// The mines have no managers, so only their records' idle income makes any cash.
    void startWithPanel(int mines, Milliseconds away) {
        phone();
        // With 1000 a second in each record the sums are easy to foretell: an hour gives 3.6
        // million.
        const auto giveIncome = [](GameWorldModelLocator& game) {
            for (auto& [id, mine] : game.minefieldData)
                mine.idleCashIps = 1000;
        };
        start({.mines = mines, .away = away, .edit = giveIncome});
        openMap();
        Phone::ads().finishLoad();
        togglePanel(collectTab);
    }

    static std::int64_t boostLeft(int mineId) { return AdModelLocator::getSpeedupLeftTime(record(mineId)); }
};

TEST_F(Collecting, AVideoPaysTheOtherMinesEarningsOnceAndForGood) {
    startWithPanel(3, 1h);
    EXPECT_TRUE(shows(text("world.collectCurrent")));
    EXPECT_THAT(labels(&get<CollectPanel>()), testing::IsSupersetOf({"3.60M", "7.20M"}));

    tapAndWatch("Collect X2");
    const BigDecimal paid = cash();
    // About 7,236,000 are expected, which is 2000 a second for the hour away and some 18 s of
    // play. The tolerance is worth 4 s.
    EXPECT_NEAR(paid.toNumber(), 2 * 1000 * (3600 + 18), 2 * 1000 * 4);
    EXPECT_TRUE(shows("0", &get<CollectPanel>()));

    crashAndRestart();
    EXPECT_EQ(cash(), paid);
    // The time of collection must be saved too, or the same hour would be paid again.
    EXPECT_LT(StringUtils::getUtcTimes() - record(gold).lastCollectTimeSeconds, 10);
}

TEST_F(Collecting, BoostingAllDoublesTheCurrentMineAtOnceAndLeavesARunningBoostAlone) {
    startWithPanel(5, 0s);
    // Ruby gets a short boost of its own, which the boost for all must not replace.
    world().setAdBoost(ruby, StringUtils::getUtcTimes(), 100);

    tapAndWatch(text("world.speedupAllInfo"));
    // Both texts are right, as a second may tick over before the look.
    EXPECT_TRUE(shows("4h 0m 0s") || shows("3h 59m 59s"));
    advance(1s);
    EXPECT_EQ(world().onlineSpeedValue, 2);

    crashAndRestart(1min);
    EXPECT_EQ(AdModelLocator::instance().getValue(), 2);
    EXPECT_NEAR(boostLeft(diamond), 4 * 3600 - 60, 10);
    // Some 16 s of play and 60 s away leave about 24 of the 100. A new boost would leave nearly 4
    // hours.
    EXPECT_NEAR(boostLeft(ruby), 100 - 16 - 60, 10);
}

TEST_F(Collecting, BoostingAllNeedsAllFiveMines) {
    startWithPanel(4, 0s);
    tapText(text("world.speedupAllInfo"));
    advance(0.2s);
    EXPECT_TRUE(shows(text("AD.wkqqb")));
    EXPECT_EQ(Phone::ads().showsRequested, 0);
}

TEST_F(Collecting, APanelGivesWayToItsTabItsCloseButtonTheMapAndTheOtherPanel) {
    start({});
    openMap();
    // The other tab comes last, because the panel that it opens is checked after the loop.
    const std::function<void()> waysToClose[] = {[] { tap(collectTab); }, [] { tap("closePanelBtn"); },
                                                 [] { tap(Point(200, 640)); }, [] { tap(prestigeTab); }};
    for (const auto& close : waysToClose) {
        togglePanel(collectTab);
        // A tap on the panel itself must not close it.
        tap(Point(450, 700));
        ASSERT_TRUE(get<CollectPanel>().isOpen());
        close();
        advance(0.3s);
        EXPECT_FALSE(get<CollectPanel>().isOpen());
    }
    EXPECT_TRUE(get<RelivePanel>().isOpen());
    EXPECT_TRUE(isOnMap());
}

} // namespace
} // namespace ruvid::test
