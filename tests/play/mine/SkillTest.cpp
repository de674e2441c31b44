/*
 * Follows a manager's skill through its states: ready, running for a minute, cooling down for
 * five, and ready again. A test seats a manager with assign(), starts the skill with tapSkill()
 * and then reads skillFactors(), where a default SkillFactors means that nothing is active. The
 * times belong to the manager's record, so they go on through restarts, changes of mine and moves
 * to another station. SkillEffects measures what the skills do to a trip's length and load.
 */
#include "framework/events/NResponder.hpp"
#include "mine/stations/ManagerItem.hpp"
#include "mine/stations/UpItem.hpp"
#include "play/mine/MineTest.hpp"
#include "ui/controls/GButton.hpp"

namespace ruvid::test {
namespace {

using model::SkillFactors;
using testing::Contains;

// Templates of the first grade: a minute of skill, and five to cool down.
constexpr int shaftWalking = 1011;
constexpr int shaftDiscount = 1021;
constexpr int warehouseCapacity = 2041;
constexpr int elevatorSpeed = 3011;

class Skills : public MineTest {
protected:
    static mine::ManagerItem& slot(StationId station) { return get<mine::ManagerItem>({}, &view(station)); }
    // Told by the button in the slot, which is there only while the skill can be started.
    static bool isReady(StationId station) { return find<GButton>({}, &slot(station)) != nullptr; }
    static bool hasArrow(StationId station) { return find<mine::UpItem>({}, &view(station)) != nullptr; }
};

TEST_F(Skills, RunThenCoolDownAndOutlastTheGame) {
    start({});
    const int manager = assign(firstShaft, shaftWalking);
    assign(elevator, elevatorSpeed);
    assign(warehouse, warehouseCapacity);
    screenshot("mine-skills-ready");
    int ends = 0;
    // All three skills run out at about the same time, so the listener counts just the one in the
    // shaft and expects a single call.
    NResponder::add(ApplicationCMD::MANAGER_BUFF_END,
                    [&](WorkerType type) { ends += type == WorkerType::RUVID; });

    // The first shaft comes last, because scrolling to the others takes time and its label is read
    // at the full minute right afterwards.
    for (const StationId station : {elevator, warehouse, firstShaft})
        tapSkill(station);
    EXPECT_FALSE(isReady(firstShaft));
    EXPECT_THAT(labels(&slot(firstShaft)), Contains("01:00"));
    advance(20s);
    screenshot("mine-skills-running");
    EXPECT_EQ(world().skillFactors(firstShaft), SkillFactors{.moveSpeed = 2});

    // 20 + 41 = 61 s, just past the minute of the skill and into the cool-down.
    advance(41s);
    screenshot("mine-skills-cooling");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(world().skillFactors(firstShaft), SkillFactors{});

    restart(10s);
    EXPECT_FALSE(isReady(firstShaft));
    // With the 61 s played and the 10 s away this makes 361 s, one more than the 60 + 300 of skill
    // and cool-down.
    advance(290s);
    EXPECT_TRUE(isReady(firstShaft));
    EXPECT_EQ(world().getManagerData(manager)->dueTime, 0);
}

TEST_F(Skills, OneThatEndsWhileTheGameIsClosedHasNoCoolDown) {
    start({});
    assign(firstShaft, shaftWalking);
    tapSkill(firstShaft);
    restart(10s);
    EXPECT_EQ(world().skillFactors(firstShaft).moveSpeed, 2);
    // Of the minute at most 50 s were left, so the skill ends while the game is closed. Unlike one
    // that ends during play, it is ready again on return.
    restart(2min);
    EXPECT_EQ(world().skillFactors(firstShaft), SkillFactors{});
    EXPECT_TRUE(isReady(firstShaft));
}

TEST_F(Skills, AnUpdateInTheLastSecondNeitherProlongsOneNorSkipsItsCoolDown) {
    start({});
    const int manager = assign(firstShaft, shaftWalking);
    // Moves to the middle of a second: with 0.3 s gone it advances 1.2 s, with 0.9 s gone 0.6 s.
    // The skill thus starts half a second away from the whole seconds in which its end is stored.
    advance(1500ms - clock().wall().time_since_epoch() % 1s);
    tapSkill(firstShaft);
    // Stops as soon as the clock shows the second of the end, where an update could most easily
    // take the skill for still running or for already cooled down.
    secondsUntil([&] { return StringUtils::getUtcTimes() == world().getManagerData(manager)->cdTime; });

    NResponder::dispatch(ApplicationCMD::PLAYER_UPDATE);
    EXPECT_EQ(world().skillFactors(firstShaft), SkillFactors{});
    EXPECT_FALSE(isReady(firstShaft));
}

TEST_F(Skills, StayInTheirMine) {
    start({.mines = 2});
    assign(warehouse, warehouseCapacity);
    tapSkill(warehouse);
    enterMine(102);
    EXPECT_EQ(world().skillFactors(warehouse), SkillFactors{});
    enterMine(101);
    // The skill went on in mine 101 while the other mine was played, and still counts on return.
    EXPECT_EQ(world().skillFactors(warehouse).capacity, 2);
}

TEST_F(Skills, AnEmptiedSlotLeavesItsFormerManagersClockAlone) {
    start({.shafts = 2});
    const StationId secondShaft = StationId::shaft(1);
    const int manager = assign(secondShaft, shaftWalking);
    tapSkill(secondShaft);
    unassign(secondShaft);
    EXPECT_EQ(world().skillFactors(secondShaft), SkillFactors{});

    // Seats the same manager by id, where assign() would make a new one with a fresh clock. The
    // skill started in the second shaft must go on here and end on time.
    world().setManagerId(firstShaft, manager);
    NResponder::dispatch(ApplicationCMD::PLAYER_UPDATE);
    EXPECT_EQ(world().skillFactors(firstShaft).moveSpeed, 2);
    advance(62s);
    EXPECT_EQ(world().skillFactors(firstShaft), SkillFactors{});
}

TEST_F(Skills, TheArrowShowsWhileTheNextLevelCanBePaidUpToTheCap) {
    start({});
    // The mine starts with its first shaft at level 5, so 6 is the next level. One percent above
    // its price shows the arrow, and three quarters of it do not.
    const BigDecimal price = *world().economy().upgradePrice(firstShaft, 6);
    setCash(price * 1.01);
    EXPECT_TRUE(hasArrow(firstShaft));
    EXPECT_FALSE(hasArrow(elevator));
    setCash(price * 0.75);
    EXPECT_FALSE(hasArrow(firstShaft));

    assign(firstShaft, shaftDiscount);
    tapSkill(firstShaft);
    // The balance has not changed, so the arrow can return only because the skill brings the price
    // down to three quarters or less.
    EXPECT_TRUE(hasArrow(firstShaft));

    // The elevator and the warehouse rest their arrow at 2000, and go on to 2400.
    world().ruvidLevels = {800};
    // Each station is at a level where its arrow rests, and the balance is far too high for the
    // price to be the reason.
    world().elevatorLevel = 2000;
    world().haulerLevel = 2400;
    setCash(1e200);
    EXPECT_FALSE(hasArrow(firstShaft));
    EXPECT_FALSE(hasArrow(elevator));
    EXPECT_FALSE(hasArrow(warehouse));

    // One level past the elevator's rest and one below the warehouse's cap, so both have a next
    // level to show again.
    world().elevatorLevel = 2001;
    world().haulerLevel = 2399;
    setCash(1e201);
    EXPECT_TRUE(hasArrow(elevator));
    EXPECT_TRUE(hasArrow(warehouse));
}

// One case for SkillEffects: the station, the manager's template, and what a trip has to take and
// bring while the skill runs.
struct Effect {
    StationId station;
    int templateId;
    /// Of one trip under the skill: how long it takes, and what it brings in loads of the usual size.
    double seconds;
    double loads;
};

class SkillEffects : public MineTest, public testing::WithParamInterface<Effect> {};

TEST_P(SkillEffects, ChangeTheTrips) {
    const auto [station, templateId, seconds, loads] = GetParam();
    start({});
    // A supply of 1e6 lets the load depend on the capacity alone. Miners need none, as they dig
    // their own.
    if (station == elevator)
        fillBox(0, 1e6);
    if (station == warehouse)
        fillStorage(1e6);
    // Where a station's trip ends: the storage for the elevator, the cash for the warehouse, the
    // box for a shaft.
    const auto output = [station] {
        return station == elevator ? storage() : station == warehouse ? cash().toNumber() : box(0);
    };
    const auto nextDelivery = [&] {
        // The init-capture reads the output once, when the wait begins, so any later rise ends it.
        return secondsUntil([&, before = output()] { return output() > before; });
    };

    assign(station, templateId);
    tapSkill(station);
    // The first delivery only sets the starting point, since its trip includes the start. The next
    // one then measures a full round under the skill.
    nextDelivery();
    const double before = output();
    // Template 3011 halves the ride of 10/3 s and leaves 8 s of handling, 9.67 s in all. Template
    // 3041 doubles the load, and with it the handling: 10/3 + 16 = 19.33 s for two loads.
    EXPECT_NEAR(nextDelivery(), seconds, 0.12);
    EXPECT_THAT(output() - before, isAbout(loads * tripValue(station)));
}

// A miner's step takes 0.075 s, a floor 5/3 s, a carrier's walk 3 s, and handling a full load 4 s.
INSTANTIATE_TEST_SUITE_P(FirstGrade, SkillEffects,
                         testing::Values(Effect{StationId::shaft(0), 1011, 61 * 0.075, 1},
                                         Effect{StationId::shaft(0), 1031, 73 * 0.075, 1},
                                         Effect{StationId::elevator(), 3011, 5.0 / 3 + 8, 1},
                                         Effect{StationId::elevator(), 3031, 10.0 / 3 + 2 + 4, 1},
                                         Effect{StationId::elevator(), 3041, 10.0 / 3 + 16, 2},
                                         Effect{StationId::warehouse(), 2011, 3 + 8, 1},
                                         Effect{StationId::warehouse(), 2031, 6 + 4, 1},
                                         Effect{StationId::warehouse(), 2041, 6 + 16, 2}),
                         [](const auto& test) { return std::to_string(test.param.templateId); });

} // namespace
} // namespace ruvid::test
