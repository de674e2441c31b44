/*
 * Checks how the next shaft is offered, paid for, waited for and opened. A tap on an offer starts
 * a blast, and payment and opening are settled only when it ends, so many tests disturb the game
 * in between and then let blastTime pass. Deep shafts first run through a lock and a count-down,
 * whose end is kept in mineUnlockTime as a point in UTC seconds. After a direct write to the
 * model, a dispatched PLAYER_UPDATE makes the widgets follow.
 */
#include "config/tables/RuvidMetadataManager.hpp"
#include "framework/events/NResponder.hpp"
#include "mine/nextshaft/CDMineItem.hpp"
#include "mine/nextshaft/OpenMineItem.hpp"
#include "mine/nextshaft/UnLockMineGround.hpp"
#include "play/mine/MineTest.hpp"
#include "ui/controls/GButton.hpp"

namespace ruvid::test {
namespace {

using namespace mine;

constexpr Seconds blastTime = 2.5s;

class NextShaftWidgets : public MineTest {
protected:
    // Floors count from 1 while shaft indexes count from 0: floor 2 is the shaft whose box has
    // index 1.
    static const protocol::PsCfgMineShaft& row(int floor) {
        return *config::RuvidMetadataManager::instance().getMineShaft(1, floor);
    }

    static BigDecimal openingPrice(int floor) { return toDecimal(row(floor).newPropNumber); }

    /// From left to right.
    static std::vector<GButton*> buttons() { return findAll<GButton>(&get<UnLockMineGround>()); }

    static void look(std::string_view name) {
        scrollTo(*buttons().back());
        screenshot(name);
    }

    // Opens floor - 1 shafts, so that `floor` is the next on offer: 13 starts a mine of 12. The
    // dispatch is needed because the time is written after the scene has been built.
    void startCountingDown(int floor, int seconds) {
        start({.superCash = 1000, .mines = 2, .shafts = floor - 1});
        world().mineUnlockTime = StringUtils::getUtcTimes() + seconds;
        NResponder::dispatch(ApplicationCMD::PLAYER_UPDATE);
    }
};

TEST_F(NextShaftWidgets, ExactlyThePriceOpensAShaftThatTheElevatorThenServes) {
    start({.level = 10});
    ASSERT_EQ(buttons().size(), 1) << "Without an idle income there is no price in super cash";
    EXPECT_FALSE(buttons().back()->isEnabled());
    // Not a coin more than the price, so the balance has to end at exactly 0.
    setCash(openingPrice(2));
    look("mine-next-hint");

    tap(*buttons().back());
    advance(0.5s);
    screenshot("mine-next-blast");
    // An update in the middle of the blast must not bring the buttons back, or the same shaft
    // could be paid for twice.
    NResponder::dispatch(ApplicationCMD::PLAYER_UPDATE);
    EXPECT_THAT(buttons(), testing::IsEmpty()) << "There must be no second tap";
    advance(blastTime);
    EXPECT_EQ(cash(), 0);
    screenshot("mine-next-opened");

    // Index 1 is the new shaft. Its ore can reach the storage only if the elevator goes down to
    // it.
    fillBox(1, 100);
    tapWorkers(elevator);
    secondsUntil([] { return storage() == 100; });
    crashAndRestart();
    EXPECT_THAT(world().ruvidLevels, testing::ElementsAre(10, 1));
    EXPECT_EQ(cash(), 0);
}

TEST_F(NextShaftWidgets, SuperCashOpensAShaftAtThePriceOfTheTap) {
    start({.superCash = 10000, .shafts = 2, .managed = true});
    look("mine-next-open");
    // Taken before the tap, because the price in super cash depends on the idle income. The levels
    // are raised to 200 during the blast, and a price worked out at its end would differ from this
    // one.
    const BigDecimal price = *world().economy().openMineCost(openingPrice(3));
    tap(*buttons().front());
    world().ruvidLevels = {200, 200};
    world().elevatorLevel = world().haulerLevel = 200;
    NResponder::dispatch(ApplicationCMD::PLAYER_UPDATE);
    advance(blastTime);
    EXPECT_EQ(world().shaftCount(), 3);
    EXPECT_DOUBLE_EQ(superCash().toNumber(), 10000 - price.toNumber());
}

TEST_F(NextShaftWidgets, NoShaftOpensWhenTheDealFallsThroughDuringTheBlast) {
    start({.mines = 2});
    // The rounds share one game. The second leaves it in mine 102, so the third resets the very
    // mine whose blast is running.
    const std::function<void()> upsets[]{
        [] { setCash(1); },
        [] { enterMine(102); },
        [] {
            world().rebirthMinefield(102);
            enterMine(102);
        },
    };
    for (const auto& upset : upsets) {
        setCash(openingPrice(2));
        scrollAndTap(*buttons().back());
        upset();
        // Read after the upset, which may itself change the balance, so that only a charge at the
        // end of the blast would show.
        const BigDecimal before = cash();
        advance(blastTime);
        EXPECT_EQ(world().shaftCount(), 1);
        EXPECT_EQ(cash(), before);
    }
}

TEST_F(NextShaftWidgets, ClosingTheGameDuringTheBlastNeitherChargesNorOpens) {
    start({.level = 10});
    setCash(openingPrice(2));
    scrollAndTap(*buttons().back());
    advance(0.5s);

    restart();
    EXPECT_EQ(world().shaftCount(), 1);
    EXPECT_EQ(cash(), openingPrice(2));
    ASSERT_EQ(buttons().size(), 1);
    EXPECT_TRUE(buttons().back()->isEnabled()) << "The shaft is offered again";
}

TEST_F(NextShaftWidgets, ALockedShaftIsPaidForAndThenWaitedFor) {
    // With four shafts open the fifth comes next, and it is locked: row(5) holds the price of
    // unlocking, the time to wait and the price of opening.
    start({.shafts = 4});
    look("mine-next-locked");
    EXPECT_FALSE(buttons().back()->isEnabled());
    setCash(toDecimal(row(5).unlockPropNumber));
    tap(*buttons().back());
    EXPECT_EQ(cash(), 0);
    look("mine-next-countdown");

    crashAndRestart(10s);
    // Ten seconds went by while the game was closed, so about ten are left after this step. The
    // count-down must still be there, and be over 11 s later.
    advance(Seconds(row(5).unlockTimeSeconds() - 20));
    EXPECT_TRUE(find<CDMineItem>());
    advance(11s);
    EXPECT_TRUE(find<OpenMineItem>());

    setCash(openingPrice(5));
    scrollAndTap(*buttons().back());
    advance(blastTime);
    EXPECT_EQ(world().shaftCount(), 5);
    EXPECT_EQ(world().mineUnlockTime, 0) << "A later count-down has yet to be paid for";
}

TEST_F(NextShaftWidgets, BuyingOffCostsTheShareThatIsLeft) {
    // With 1800 s to go, half of the row's full price is due.
    startCountingDown(13, 1800);
    scrollAndTap(*buttons().back());
    EXPECT_EQ(1000 - superCash().toNumber(),
              toDecimal(row(13).unlockInstantlySuperPropNumber).toNumber() / 2);
    crashAndRestart();
    EXPECT_TRUE(find<OpenMineItem>());
}

TEST_F(NextShaftWidgets, AVideoTakesHalfAnHourOffTheCountDownThatItWasWatchedFor) {
    phone();
    allowMissing("userID is null");
    startCountingDown(13, 3600);
    const auto watch = [](const std::function<void()>& meanwhile) {
        // The advertisement has to be loaded before the update, so that the widget can offer the
        // video when it refreshes.
        Phone::ads().finishLoad();
        NResponder::dispatch(ApplicationCMD::PLAYER_UPDATE);
        look("mine-next-video");
        tapText("-30M");
        Phone::ads().open();
        meanwhile();
        advance(1min);
        Phone::ads().close();
        advance(1s);
    };

    const PersistentTime end = world().mineUnlockTime;
    watch([] {});
    // The end is a fixed point in time, so the minute spent watching does not move it; only the
    // reward of 30 minutes, 1800 s, does.
    EXPECT_EQ(world().mineUnlockTime, end - 1800);
    // The player changes mines while the video plays. The mine then on screen has no count-down,
    // and the reward must not write one into it.
    watch([] { enterMine(102); });
    EXPECT_EQ(world().mineUnlockTime, 0);
}

TEST_F(NextShaftWidgets, TimeThatTheDeviceSleptThroughCounts) {
    startCountingDown(13, 3600);
    const int manager = assign(firstShaft, 1011);
    tapSkill(firstShaft);
    ASSERT_NE(world().getManagerData(manager)->cdTime, 0);

    // Moves only the wall clock, as a sleeping device would. Of 3600 s, 600 remain, and 3 s later
    // the label reads 9 minutes and some seconds. The manager's skill has run out in the same
    // stretch.
    clock().shiftWall(50min);
    advance(3s);
    EXPECT_EQ(world().skillFactors(firstShaft), model::SkillFactors{});
    EXPECT_THAT(labels(&get<CDMineItem>()), testing::Contains(testing::StartsWith("9m")));

    clock().shiftWall(10min);
    advance(3s);
    EXPECT_TRUE(find<OpenMineItem>());
}

} // namespace
} // namespace ruvid::test
