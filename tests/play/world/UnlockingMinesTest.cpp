/*
 * Buys and enters mines by tapping islands on the map. A tap on the next island starts a blast,
 * and the purchase is made when that is over, so much of the testing happens in between: a second
 * tap, a change of cash or a closed map. Other tests tell taps from drags and pinches, and check
 * what the islands and the map's tiles show.
 */
#include "play/world/MapTest.hpp"
#include "ui/controls/GIcon.hpp"
#include "widgets/FishItem.hpp"
#include "world/map/WorldMap.hpp"

namespace ruvid::test {
namespace {

using ruvid::world::CityItem;
using ruvid::world::WorldMap;
using testing::ElementsAre;
using testing::IsEmpty;
using enum ruvid::world::CityState;

const BigDecimal goldPrice("4e18");
// A little longer than the blast, so that a purchase has been settled once this time has passed.
constexpr Seconds blastTime = 1.1s;

class UnlockingMines : public MapTest {
protected:
    // Lists the islands in the order in which they are found, which runs from coal to the fifth
    // mine.
    static std::vector<ruvid::world::CityState> states() {
        std::vector<ruvid::world::CityState> result;
        for (const CityItem* item : findAll<CityItem>())
            result.push_back(item->state());
        return result;
    }

    static bool ownsGold() { return world().minefieldData.contains(gold); }
};

TEST_F(UnlockingMines, TheNextMineIsBoughtOnceEnteredAndStillThereAfterACrash) {
    // The cash would pay for gold twice, so a second purchase would show as 1e18 left instead of
    // 5e18.
    start({.cash = BigDecimal("9e18"), .shafts = 3});
    openMap();
    EXPECT_THAT(states(),
                ElementsAre(STATE_CURRENT, STATE_WILLOPENED, STATE_CLOSED, STATE_CLOSED, STATE_CLOSED));
    EXPECT_THAT(labels(&city(gold)), testing::UnorderedElementsAre("Gold Dunes", "4ab"));
    EXPECT_THAT(labels(&city(ruby)), IsEmpty());

    tap(shoreOf(gold));
    advance(0.4s);
    EXPECT_NEAR(get<MovieClip>({}, &city(gold)).currentFrame(), 5, 1);
    screenshot("unlocking");
    // The blast is still running, and this tap must not buy again.
    tap(shoreOf(gold));
    advance(2 * blastTime);
    EXPECT_EQ(cash(), BigDecimal("5e18"));
    EXPECT_THAT(states(),
                ElementsAre(STATE_CURRENT, STATE_OPENED, STATE_WILLOPENED, STATE_CLOSED, STATE_CLOSED));
    EXPECT_TRUE(shows("0", &city(gold)));

    crashAndRestart();
    EXPECT_EQ(cash(), BigDecimal("5e18"));
    openMap();
    enter(gold);
    EXPECT_FALSE(isOnMap());
    // The mine entered is new and has one shaft, while coal's record keeps its three.
    EXPECT_EQ(world().shaftCount(), 1);

    restart();
    EXPECT_EQ(world().curMinefiedld, gold);
    EXPECT_EQ(record(coal).shaftCount(), 3);
    openMap();
    EXPECT_THAT(states(),
                ElementsAre(STATE_OPENED, STATE_CURRENT, STATE_WILLOPENED, STATE_CLOSED, STATE_CLOSED));
}

TEST_F(UnlockingMines, CashThatIsShortAtTheTapOrAfterTheBlastBuysNothing) {
    start({.cash = goldPrice});
    openMap();
    tap(shoreOf(gold));
    // The cash sufficed at the tap but is gone before the blast ends, so it must be checked again
    // at that moment.
    LoginModelLocator::instance().setBalance(Currency::Gold, 5);
    advance(blastTime);
    EXPECT_TRUE(shows(text("system.goldNotEnogh")));
    EXPECT_EQ(cash(), 5);

    // Gives the first message time to go, so that the one checked next is new.
    advance(10s);
    tap(shoreOf(gold));
    advance(0.2s);
    EXPECT_TRUE(shows(text("system.goldNotEnogh")));
    // The cash comes after the refused tap, which must not have started a blast that would now
    // buy.
    LoginModelLocator::instance().setBalance(Currency::Gold, goldPrice);
    advance(blastTime);
    EXPECT_FALSE(ownsGold());
}

TEST_F(UnlockingMines, ThePurchaseGoesThroughWhenTheMapIsClosedDuringTheBlast) {
    start({.cash = goldPrice});
    openMap();
    tap(shoreOf(gold));
    // Closing takes 0.6 s, so the map is gone before the blast ends.
    closeMap();
    advance(blastTime);
    EXPECT_TRUE(ownsGold());
    EXPECT_EQ(cash(), 0);
}

TEST_F(UnlockingMines, DraggingAndPinchingBuyNothing) {
    start({.cash = goldPrice});
    openMap();
    // An island that is still for sale is dimmed. The same filter at the end shows that no
    // purchase changed it.
    const auto dimmed = city(gold).childAt(0).filter();
    const auto dragFromGold = [](Point way) {
        // The start is looked up anew each time, since the last drag may have moved the island.
        drag(shoreOf(gold), shoreOf(gold) + way, 0.2s, 0.3s);
        advance(blastTime);
    };

    const Point before = shoreOf(gold);
    dragFromGold({-40, 200});
    EXPECT_NE(shoreOf(gold), before);
    // The map is at its top edge now, and stays behind while the finger moves on over the island.
    dragFromGold({0, 30});

    const Point resting = shoreOf(gold);
    // The first finger rests on the island while a second one moves on the sea, and lifting the
    // first must not count as a tap.
    press(resting);
    press(sea, 1);
    moveTo(sea + Point(0, 20), 1);
    release(sea + Point(0, 20), 1);
    release(resting);
    advance(blastTime);

    EXPECT_FALSE(ownsGold());
    EXPECT_EQ(city(gold).childAt(0).filter(), dimmed);
}

TEST_F(UnlockingMines, TheEnterButtonComesWithATapAndGoesWithOneElsewhere) {
    start({.cash = 1e40, .mines = 2, .shafts = 2});
    openMap();
    tap(shoreOf(gold));
    EXPECT_TRUE(shows("Enter", &city(gold)));
    tap(shoreOf(coal));
    EXPECT_FALSE(shows("Enter", &city(gold)));
    // Diamond is not the next mine, so it stays closed although the cash is plentiful.
    tap(shoreOf(diamond));
    advance(blastTime);
    EXPECT_FALSE(shows("Enter"));
    EXPECT_EQ(world().minefieldData.size(), 2);

    enter(coal);
    EXPECT_FALSE(isOnMap());
    EXPECT_EQ(world().curMinefiedld, coal);
}

TEST_F(UnlockingMines, AnIslandCountsItsIdleEarningsButNeverBelowNothing) {
    start({.mines = 2, .managed = true});
    openMap();
    const auto showsEarningsOf = [](int seconds) {
        // A negative number of seconds puts the last collection into the future.
        record(gold).lastCollectTimeSeconds = StringUtils::getUtcTimes() - seconds;
        record(gold).idleCashIps = 1000;
        advance(1s);
        return labels(&city(gold)).front();
    };
    // 5000 s at 1000 a second make 5 million, and the second that passes meanwhile is too little
    // to show.
    EXPECT_EQ(showsEarningsOf(5000), "5M");
    EXPECT_EQ(showsEarningsOf(-5000), "0");
}

TEST_F(UnlockingMines, TilesCoverTheViewInEveryFrameOfAFling) {
    start({});
    openMap();
    // Zooms in first, so that the map has room to be flung.
    wheel({270, 480}, 6);
    drag({480, 800}, {300, 500}, 0.05s);
    // The check comes before frames(), so the picture right after the release is tested too.
    for (int frame = 0; frame < 30; ++frame, frames()) {
        // The first picture is the coarse one beneath the tiles.
        const auto pictures = findAll<GIcon>(&get<WorldMap>());
        const auto tiles = std::span(pictures).subspan(1);
        EXPECT_LE(tiles.size(), 9);
        // The view is about 540 by 960, and these points lie just inside its corners.
        for (const Point corner : {Point(1, 1), Point(539, 1), Point(1, 958), Point(539, 958)})
            EXPECT_TRUE(std::ranges::any_of(
                tiles, [&](GIcon* tile) { return tile->globalBounds().contains(corner); }));
    }
}

TEST_F(UnlockingMines, TheIslandsAreThereWithoutTheDecorationFile) {
    // Removed before the start, so that the game never gets to read it.
    std::filesystem::remove(ownMedia() / "en_US/config/world/fish.xml");
    allowMissing("fish.xml");
    start({});
    openMap();
    EXPECT_EQ(states().size(), 5);
    EXPECT_THAT(findAll<widgets::FishItem>(), IsEmpty());
}

} // namespace
} // namespace ruvid::test
