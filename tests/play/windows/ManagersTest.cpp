/*
 * Plays the hiring, assigning, selling and skills of managers through the mine's windows, and
 * checks the outcome both on the screen and in the game's world. A test starts from a prepared
 * save, puts managers at stations or among the waiting ones, opens a window and taps its buttons
 * by caption. Skills run on game time, so the tests move the clock with advance(). A crash or
 * restart in between shows that a change had been saved by then.
 */
#include "engine/controls/TabBar.hpp"
#include "play/windows/WindowsTest.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "windows/managers/ManagerListItem.hpp"
#include "windows/managers/SkillButton.hpp"
#include "windows/overview/OverviewItem.hpp"

namespace ruvid::test {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using windows::ManagerListItem;
using windows::SkillButton;

/// It lasts 60 seconds, and cools down for 300.
constexpr int walkSpeedX2 = 1011;

constexpr StationId secondShaft = StationId::shaft(1);

class ManagersTest : public WindowsTest {
protected:
    // The list is returned by reference, so a push here changes the world's own list.
    static std::vector<int>& waiting() { return world().waitingManagers(WorkerType::RUVID); }

    // The data is stored under the new id before the id joins the waiting list, so that the list
    // never names a manager without data.
    static int addWaiting(int cost = 100) {
        const int id = world().nextManagerId();
        world().updataManagerData(
            {.managerId = id, .templetId = walkSpeedX2, .managerType = WorkerType::RUVID, .costValue = cost});
        waiting().push_back(id);
        return id;
    }

    // Rows count from 0 and move up after a sale, so row 0 is then another manager.
    static void offerForSale(int row) {
        tap(get("sellBtn", findAll<ManagerListItem>().at(row)));
        waitForWindow(WindowType::WINDOW_MANAGER_SELL);
    }

    // The factor is 1 at rest and 2 while a walkSpeedX2 skill runs, so it tells whether the skill
    // is on.
    static double walkSpeed(StationId station) { return view(station).skillFactors().moveSpeed; }
};

TEST_F(ManagersTest, TheFirstHireTakesTheStationAndTheNextWaitsForAnyShaft) {
    start({.cash = 3000, .shafts = 2});
    openManagers(firstShaft);
    tap(button("Hire"));
    EXPECT_TRUE(view(firstShaft).isManaged());
    // The shaft has its manager by now, so this one goes to the waiting list.
    tap(button("Hire"));
    EXPECT_EQ(get<ManagerListItem>().data().id(), 2) << "the tab of the new manager's skill is shown";
    // The two hires cost 600 together, and the next one at 2.5K is more than the 2400 left.
    EXPECT_EQ(cash(), 2400);
    EXPECT_TRUE(shows("2.5K", topWindow()));
    EXPECT_FALSE(button("Hire").isEnabled());
    const int tab = *get<TabBar>().selectedIndex();

    crashAndRestart();
    EXPECT_EQ(cash(), 2400);
    openManagers(secondShaft);
    EXPECT_TRUE(shows("2.5K", topWindow()));
    tap(get<TabBar>().tabAt(tab));
    tap(button("Assign"));

    crashAndRestart();
    EXPECT_THAT(world().ruvidManagerId, ElementsAre(1, 2));
    EXPECT_THAT(waiting(), IsEmpty());
}

TEST_F(ManagersTest, LeavingRightAfterTheLastHireEarnsIdleIncome) {
    // The first shaft and the warehouse get managers beforehand, so the hire at the elevator fills
    // the last gap. The cash of 100 has to pay for it.
    start({.cash = 100});
    assign(firstShaft, walkSpeedX2);
    assign(warehouse, 2011);
    openManagers(elevator);
    tap(button("Hire"));
    crashAndRestart(1h);
    EXPECT_TRUE(WindowManager::isOpen(WindowType::DIALOG_AD_COLLECT));
}

TEST_F(ManagersTest, ASkillRunsCoolsDownAndIsReadyAgain) {
    start({.managed = true});
    openManagers(firstShaft);
    // The second round shows that the first leaves nothing behind that would change the times.
    for (int round = 0; round < 2; ++round) {
        tap(get<SkillButton>());
        EXPECT_EQ(walkSpeed(firstShaft), 2);
        // After 10.2 s of 60 there are 49.8 left, shown as 50. The next 50 s bring the skill past
        // its end, to 60.2.
        advance(10.2s);
        EXPECT_TRUE(shows("Duration:50 s"));

        advance(50s);
        EXPECT_EQ(walkSpeed(firstShaft), 1);
        EXPECT_TRUE(shows("Ready in 300s"));
        EXPECT_FALSE(get<SkillButton>().isEnabled());

        advance(300s);
        EXPECT_TRUE(shows("Duration:60s"));
    }
}

TEST_F(ManagersTest, ASkillIsNotOfferedInItsLastFractionOfASecond) {
    start({.managed = true});
    const PersistentTime second = StringUtils::getUtcTimes();
    // Waits for the clock to tick, so that the next 0.8 s put the tap late within a whole second.
    runUntil([second] { return StringUtils::getUtcTimes() > second; });
    advance(0.8s);
    tapSkill(firstShaft);
    // At most 0.75 s of the skill's 60 are left, so it still doubles the speed while its button is
    // disabled already.
    advance(59.25s);

    openManagers(firstShaft);
    ASSERT_EQ(walkSpeed(firstShaft), 2);
    EXPECT_FALSE(get<SkillButton>().isEnabled());
    advance(1s);
    EXPECT_THAT(labels(topWindow()), Contains(StartsWith("Ready in")));
}

TEST_F(ManagersTest, ASkillThatEndedWhileAwayHasNoCoolDown) {
    start({.shafts = 2});
    assign(firstShaft, walkSpeedX2);
    tapSkill(firstShaft);
    // Two minutes outlast the skill's 60 s but not the 300 s of a cool-down, so an enabled button
    // means that none was begun.
    restart(2min);
    openManagers(firstShaft);
    EXPECT_TRUE(get<SkillButton>().isEnabled());
}

TEST_F(ManagersTest, ReplacingAManagerEndsThatSkillAloneAndStartsItsCoolDown) {
    start({.shafts = 2, .managed = true});
    const int replaced = world().managerId(secondShaft);
    const int successor = addWaiting();
    tapSkill(firstShaft);
    tapSkill(secondShaft);

    openManagers(secondShaft);
    tap(button("Assign"));
    EXPECT_EQ(world().managerId(secondShaft), successor);
    // The replaced manager returns to the waiting list, and the successor has left it.
    EXPECT_THAT(waiting(), ElementsAre(replaced));
    EXPECT_EQ(walkSpeed(firstShaft), 2);
    EXPECT_EQ(walkSpeed(secondShaft), 1);
    EXPECT_TRUE(shows("Ready in 300s", &get<ManagerListItem>()));

    advance(301s);
    EXPECT_TRUE(shows("Duration:60s", &get<ManagerListItem>()));
    // Cancelling puts the successor behind the one who is waiting already.
    tap(button("Cancel"));
    EXPECT_FALSE(view(secondShaft).isManaged());
    EXPECT_THAT(waiting(), ElementsAre(replaced, successor));
}

TEST_F(ManagersTest, ASalePaysHalfOrAfterAVideoAll) {
    phone();
    start({.cash = 1e6});
    addWaiting(100);
    addWaiting(500);
    openManagers(firstShaft);

    offerForSale(0);
    tap(button("Half price"));
    EXPECT_EQ(cash(), 1'000'050);

    // Row 0 is now the manager who cost 500.
    offerForSale(0);
    tap(button("Full price"));
    // A video that is broken off pays nothing and leaves the offer open, so the same button can be
    // tapped again.
    skipVideo();
    EXPECT_EQ(cash(), 1'000'050);
    tap(button("Full price"));
    watchVideo();
    EXPECT_EQ(WindowManager::currentWindow(), WindowType::WINDOW_MANAGER);
    EXPECT_THAT(findAll<ManagerListItem>(), IsEmpty());

    crashAndRestart();
    EXPECT_EQ(cash(), 1'000'550);
    EXPECT_THAT(waiting(), IsEmpty());
}

TEST_F(ManagersTest, ALateVideoSellsOnlyTheManagerItWasForAndOnlyIfStillWaiting) {
    phone();
    start(PreparedSave());
    for (const int cost : {100, 500, 2500, 12500})
        addWaiting(cost);
    openManagers(firstShaft);
    const auto askForVideo = [] {
        offerForSale(0);
        tap(button("Full price"));
    };

    askForVideo();
    // Half of 100 is paid while the video is still pending, and its end must not pay a second
    // time.
    tap(button("Half price"));
    watchVideo();
    EXPECT_EQ(cash(), 50) << "sold meanwhile";

    askForVideo();
    closeWindow();
    // The video was asked for the manager who cost 500. Its end sells that one, not the one of
    // 2500 who is on offer now.
    offerForSale(1);
    watchVideo();
    EXPECT_EQ(cash(), 550) << "another one on offer meanwhile";
    EXPECT_THAT(waiting(), ElementsAre(3, 4));
    closeWindow();

    askForVideo();
    closeWindow();
    // Taking a station ends the wait, so the end of the video finds nobody to sell.
    tapText("Assign", findAll<ManagerListItem>().at(0));
    watchVideo();
    EXPECT_EQ(cash(), 550) << "assigned meanwhile";
    EXPECT_EQ(world().managerId(firstShaft), 3);
}

TEST_F(ManagersTest, TheOverviewListsManagedShaftsAndFollowsTheirSkills) {
    start({.shafts = 3});
    assign(secondShaft, walkSpeedX2);
    assign(elevator, 3011);
    openFromMenu("summarizeBtn", WindowType::WINDOW_OVERVIEW);
    // The elevator's manager gets no item, since the overview lists shafts.
    ASSERT_EQ(findAll<windows::OverviewItem>().size(), 1);
    const std::vector<std::string> atRest = labels(topWindow());
    const std::string income = perSecond(world().economy().throughput(secondShaft));
    EXPECT_THAT(atRest, testing::IsSupersetOf<std::string>({"Shaft 2", "Lv5", "100.0%", income}));

    tap(get<SkillButton>());
    EXPECT_EQ(walkSpeed(secondShaft), 2);
    EXPECT_FALSE(shows(income, topWindow()));

    advance(61s);
    EXPECT_TRUE(shows(income, topWindow()));
    EXPECT_FALSE(get<SkillButton>().isEnabled());

    advance(300s);
    EXPECT_EQ(labels(topWindow()), atRest);
    EXPECT_TRUE(get<SkillButton>().isEnabled());
}

TEST_F(ManagersTest, StartAllStartsEveryListedManagerWhoIsReadyAndNoOther) {
    constexpr int shafts = 12;
    start({.shafts = shafts, .managed = true});
    tapSkill(firstShaft);
    // These 61 s end the first shaft's skill, so it is cooling down when all are started.
    advance(61s);
    tapSkill(secondShaft);
    // The speed is 2 whether a running skill goes on or starts afresh, so the end time has to tell
    // the two apart.
    const PersistentTime runningUntil = world().getManagerData(world().managerId(secondShaft))->cdTime;
    advance(5s);

    openFromMenu("summarizeBtn", WindowType::WINDOW_OVERVIEW);
    // There are fewer items than shafts, so the button must also reach managers who have no item
    // on the screen.
    ASSERT_LT(findAll<windows::OverviewItem>().size(), shafts);
    tap(button("Start all"));

    EXPECT_EQ(walkSpeed(firstShaft), 1);
    EXPECT_EQ(world().getManagerData(world().managerId(secondShaft))->cdTime, runningUntil);
    for (int index = 1; index < shafts; ++index)
        EXPECT_EQ(walkSpeed(StationId::shaft(index)), 2) << index;
    EXPECT_EQ(walkSpeed(elevator), 1);
}

} // namespace

} // namespace ruvid::test
