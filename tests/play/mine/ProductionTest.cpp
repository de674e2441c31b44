/*
 * Follows ore from the shafts by elevator to the storage, and by carriers from there into cash.
 * Without a manager one tap starts one trip, so the tests can place ore, tap a station and check
 * exactly what a single trip moves. Amounts are compared with tripValue(), the load of a station
 * at its present level in the present mine. ManagedIncome lets all stations run by themselves and
 * compares the cash they earn with the formulas.
 */
#include "framework/events/NResponder.hpp"
#include "mine/elevator/LeftWorkLayer.hpp"
#include "mine/shafts/RuvidItem.hpp"
#include "mine/shafts/StorageBox.hpp"
#include "mine/warehouse/CarryWorker.hpp"
#include "play/mine/MineTest.hpp"

namespace ruvid::test {
namespace {

using mine::CarryWorker;
using mine::ElevatorItem;
using testing::Contains;

class Production : public MineTest {
protected:
    static ElevatorItem::State carState() { return get<mine::LeftWorkLayer>().car().state(); }

    static int minersAtWork() {
        return static_cast<int>(
            std::ranges::count_if(findAll<mine::RuvidItem>(), &mine::RuvidItem::isWorking));
    }

    // Relies on the tap taking the car out of Idle at once, since the wait would otherwise end
    // before the trip began.
    static void makeElevatorTrip() {
        tapWorkers(elevator);
        secondsUntil([] { return carState() == ElevatorItem::State::Idle; });
    }
};

TEST_F(Production, OneTapAtEachStationTurnsOneLoadIntoCash) {
    start({});
    screenshot("mine-surface");
    const double load = tripValue(firstShaft);

    tapWorkers(firstShaft);
    EXPECT_NEAR(secondsUntil([] { return box(0) > 0; }), 6.6, 0.15);
    // Long enough for a second trip. The box must still hold a single load, as a miner without a
    // manager stops after one.
    advance(10s);
    EXPECT_EQ(box(0), load);
    std::ignore = capture();
    EXPECT_THAT(labels(&view(firstShaft)), Contains("26"));

    makeElevatorTrip();
    EXPECT_EQ(box(0), 0);
    EXPECT_EQ(storage(), load);

    tapWorkers(warehouse);
    secondsUntil([] { return cash() > 0; });
    screenshot("mine-delivery");
    advance(20s);
    EXPECT_EQ(storage(), 0);
    EXPECT_EQ(cash().toNumber(), load);
    EXPECT_EQ(get<CarryWorker>().state(), CarryWorker::State::Idle);
}

TEST_F(Production, EachTapStartsOneMoreMinerAndAnUpdateStopsNone) {
    start({.level = 50});
    // The crew has three miners at this level, so the fourth tap finds nobody free and the count
    // stays at 3.
    for (const int working : {1, 2, 3, 3}) {
        tapWorkers(firstShaft);
        EXPECT_EQ(minersAtWork(), working);
    }
    NResponder::dispatch(ApplicationCMD::PLAYER_UPDATE);
    advance(8s);
    EXPECT_EQ(minersAtWork(), 0);
    EXPECT_THAT(box(0), isAbout(3 * tripValue(firstShaft)));
}

TEST_F(Production, MinersWorkOnWhenTheDateIsSetBack) {
    start({});
    tapWorkers(firstShaft);
    // Only the wall clock jumps back. Work that was timed by it would stand still for a day.
    clock().shiftWall(-24h);
    advance(7s);
    EXPECT_GT(box(0), 0);
}

TEST_F(Production, TheCarPassesEmptyBoxesAndTurnsBackWhenFull) {
    start({.shafts = 4});
    const double capacity = tripValue(elevator);
    fillBox(1, 1000);
    fillBox(2, 9000);
    fillBox(3, 1000);

    tapWorkers(elevator);
    // Six floors at 100 / 60 seconds, and four seconds each to load and to unload.
    EXPECT_NEAR(secondsUntil([] { return storage() > 0; }), 10 + 8, 0.2);
    EXPECT_THAT(storage(), isAbout(capacity));
    EXPECT_EQ(box(1), 0);
    // The car takes the 1000 of box 1 and has room for capacity - 1000 more, which leaves 9000 -
    // (capacity - 1000) in box 2. Being full, it turns back before box 3.
    EXPECT_THAT(box(2), isAbout(10000 - capacity));
    EXPECT_EQ(box(3), 1000);
}

TEST_F(Production, ABoxRightsItselfWhenTheCarHasNoRoomForIt) {
    start({.shafts = 2, .level = 1});
    // The first box alone fills the car, so the 100 in the second must stay, and no picture of
    // that box may be left tilted.
    fillBox(0, tripValue(elevator));
    fillBox(1, 100);
    makeElevatorTrip();
    EXPECT_EQ(box(1), 100);
    for (const Image* part : findAll<Image>(&get<mine::StorageBox>({}, &view(StationId::shaft(1)))))
        EXPECT_EQ(part->rotation(), 0);
}

TEST_F(Production, OreThatArrivesDuringLoadingStaysInTheBox) {
    start({});
    fillBox(0, 3000);
    tapWorkers(elevator);
    secondsUntil([] { return carState() == ElevatorItem::State::Loading; });
    advance(0.25s);
    screenshot("mine-loading");
    // Replaces the content while the car is still taking its 3000. The load was fixed when loading
    // began, so 3500 - 3000 = 500 stays behind.
    fillBox(0, 3500);
    secondsUntil([] { return storage() > 0; });
    EXPECT_EQ(storage(), 3000);
    EXPECT_EQ(box(0), 500);
}

TEST_F(Production, AnUpgradeCountsFromTheNextTrip) {
    start({});
    const double before = tripValue(elevator);
    fillBox(0, 1e6);
    tapWorkers(elevator);
    // The level rises after the car has set off. The first trip still brings the old capacity, and
    // the next adds the new one to what is already in the storage.
    world().elevatorLevel = 20;
    NResponder::dispatch(ApplicationCMD::PLAYER_UPDATE);
    secondsUntil([] { return storage() > 0; });
    EXPECT_THAT(storage(), isAbout(before));

    makeElevatorTrip();
    EXPECT_THAT(storage(), isAbout(before + tripValue(elevator)));
}

TEST_F(Production, CarriersShareTheStorageAndArePaidTheBoost) {
    start({.level = 100});
    const double cart = tripValue(warehouse);
    world().setAdBoost(101, StringUtils::getUtcTimes(), 3600);
    // One and a half loads for three carriers: however they share them, together they must deliver
    // just that much. The boost doubles the pay, so the cash comes to three loads.
    fillStorage(cart * 1.5);

    for (int carrier = 0; carrier < 3; ++carrier)
        tapWorkers(warehouse);
    advance(4s);
    screenshot("mine-chute");
    advance(4s);
    screenshot("mine-carriers");
    advance(20s);
    EXPECT_EQ(storage(), 0);
    EXPECT_THAT(cash().toNumber(), isAbout(cart * 1.5 * 2));
}

TEST_F(Production, WorkersFinishTheirTripWhenTheManagerLeaves) {
    start({.managed = true});
    advance(30s);
    for (const StationId station : {firstShaft, elevator, warehouse})
        unassign(station);
    // Ore in hand when the managers leave may end up in the box or go on to the storage, so the
    // later check compares the sum of both with this amount.
    const double dug = box(0);
    advance(30s);

    EXPECT_EQ(minersAtWork(), 0);
    EXPECT_EQ(carState(), ElevatorItem::State::Idle);
    EXPECT_EQ(get<CarryWorker>().state(), CarryWorker::State::Idle);
    EXPECT_GT(box(0) + storage(), dug);
}

TEST_F(Production, NothingOnItsWayReachesAnotherMineWhoseCapacitiesAreItsOwn) {
    start({.mines = 3});
    // Read before the move, because tripValue() answers for the mine that is being played.
    const double coalCapacity = tripValue(elevator);
    fillBox(0, 1000);
    fillStorage(1000);
    for (const StationId station : {firstShaft, elevator, warehouse})
        tapWorkers(station);
    // After 4 s all three kinds of worker are on their way. None of their loads may arrive in mine
    // 103, where box, storage and cash have to stay at 0.
    advance(4s);

    enterMine(103);
    advance(20s);
    EXPECT_EQ(box(0) + storage() + cash().toNumber(), 0);

    fillBox(0, 1e6);
    makeElevatorTrip();
    // At the same level the car of mine 103 carries eight times what it does in the first mine.
    EXPECT_THAT(storage(), isAbout(coalCapacity * 8));
    fillStorage(1e6);
    tapWorkers(warehouse);
    advance(20s);
    EXPECT_THAT(cash().toNumber(), isAbout(tripValue(warehouse)));
}

/// The levels of the deepest shaft, the elevator and the warehouse, which make each the slowest in turn. The
/// upper shafts stay poor: the formula has the car go all the way down, but a full one turns back.
class ManagedIncome : public MineTest, public testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(ManagedIncome, IsCloseToWhatTheFormulasSay) {
    start({.shafts = 3, .managed = true, .edit = [](GameWorldModelLocator& world) {
               world.ruvidLevels = {1, 1, GetParam()[0]};
               world.elevatorLevel = GetParam()[1];
               world.haulerLevel = GetParam()[2];
           }});
    // The first minute is left out of the measurement, as the stations start empty and cash
    // arrives only after ore has passed through all of them.
    advance(1min);
    const BigDecimal before = cash();
    advance(10min);

    // Cash per second over the 600 s of the ten minutes. As a ratio to the formula's value, one
    // tolerance of 5 percent fits all three cases.
    const double measured = (cash() - before).toNumber() / 600;
    EXPECT_NEAR(measured / world().activeCashIps.toNumber(), 1, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Bottlenecks, ManagedIncome,
                         testing::Values(std::array{10, 100, 100}, std::array{100, 30, 100},
                                         std::array{100, 100, 30}));

} // namespace
} // namespace ruvid::test
