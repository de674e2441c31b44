/*
 * Drives TimerClock by hand with update, in milliseconds, and through TimerManager, whose clocks
 * follow the loop's time. The fixture collects progress reports and completions, which listenTo
 * connects to a clock. Later tests let callbacks change the set of clocks during a tick, and check
 * when the manager rests.
 */
#include "framework/fixtures/LogRecorder.hpp"
#include "platform/fixtures/LoopTest.hpp"
#include "ui/clocks/TimerManager.hpp"

namespace ruvid::test {
namespace {

using namespace testing;

class TimerClockTest : public LoopTest {
protected:
    void listenTo(TimerClock& clock) {
        clock.registCallBack(m_onComplete, [this](double progress) { m_reports.push_back(progress); });
        // Drops whatever registering itself reported, so that the list holds the reports of later
        // updates.
        m_reports.clear();
    }

    std::vector<double> m_reports;
    int m_completions = 0;
    Callback<> m_onComplete = [this] { ++m_completions; };
};

TEST_F(TimerClockTest, TheLastIntervalShrinksToTheTimeLeft) {
    TimerClock clock("five");
    clock.start(5);
    listenTo(clock);
    for (int frame = 0; frame < 400; ++frame)
        clock.update(16);
    // Frames of 16 ms overshoot each second and the excess is carried over, giving 1008, 2016,
    // 3008 and 4016 of 5000 ms. Then 984 ms are left, which the carried 16 and 61 more frames
    // exceed at 4992, hence 0.9984 just before the end.
    EXPECT_THAT(m_reports, Pointwise(DoubleEq(), {0.2016, 0.4032, 0.6016, 0.8032, 0.9984, 1.0}));
    EXPECT_EQ(m_completions, 1);

    clock.registCallBack(m_onComplete);
    EXPECT_EQ(m_completions, 2);
}

TEST_F(TimerClockTest, StartsPartWayThroughItsCycle) {
    TimerClock clock(1);
    EXPECT_EQ(clock.leftTimeSecond(), "0");
    clock.start(20, 1, 80, 2);
    EXPECT_EQ(clock.progress(), 0.75);
    clock.update(250);
    EXPECT_EQ(clock.leftTimeSecond(), "20");
    clock.update(1);
    EXPECT_EQ(clock.leftTimeFormat(), "00:19");

    listenTo(clock);
    clock.start(0);
    EXPECT_EQ(m_completions, 1);
    EXPECT_FALSE(clock.running());
}

TEST_F(TimerClockTest, AnUpdateEndsOneCycleAtMost) {
    TimerClock clock("twice");
    clock.start(60, 2);
    listenTo(clock);
    for (const double elapsed : {200'000, 15'000, 45'000})
        clock.update(elapsed);
    // The 200 s end the first cycle of 60 s and the surplus is dropped, so the next 15 s report
    // 15/60. Completion waits for the second cycle.
    EXPECT_THAT(m_reports, ElementsAre(1, 0.25, 1));
    EXPECT_EQ(m_completions, 1);
}

TEST_F(TimerClockTest, ACallbackMayHandItsClockOnWithoutSkippingAnother) {
    const auto clock = TimerManager::addClock("skill", 1);
    int cooledDown = 0;
    Callback<> onSkillEnd;
    // Removes itself from the callbacks being called and reuses the name; m_onComplete, registered
    // behind it, must still get its turn.
    onSkillEnd = [&] {
        clock->removeCallBack(onSkillEnd);
        TimerManager::addClock("skill", 10)->registCallBack([&] { ++cooledDown; });
    };
    clock->registCallBack(onSkillEnd);
    clock->registCallBack(m_onComplete);

    advance(2s);
    EXPECT_EQ(m_completions, 1);
    EXPECT_EQ(cooledDown, 0);
    advance(9.1s);
    EXPECT_EQ(cooledDown, 1);
}

TEST_F(TimerClockTest, ClocksMayComeAndGoDuringATick) {
    TimerManager::addClock("first", 1)->registCallBack([] {
        TimerManager::removeClock("first");
        TimerManager::removeClock("second");
        TimerManager::addClock("third", 5);
    });
    TimerManager::addClock("second", 1)->registCallBack(m_onComplete);
    clock().skip(2s);
    // A single turn makes both clocks due in the same tick, yet the second, removed by the first,
    // must stay silent.
    loop().turn();
    EXPECT_EQ(m_completions, 0);
    EXPECT_EQ(TimerManager::getClock("first"), nullptr);
    EXPECT_EQ(TimerManager::getClock("third")->passedTime(), 0);
}

TEST_F(TimerClockTest, TheManagerRestsAfterTheLastCompletionAndDoesNotCountThatTime) {
    const auto clock = TimerManager::addClock(1, 1);
    advance(2s);
    EXPECT_FALSE(TimerManager::running());

    // Starting the clock does not wake the manager, so these 5 s go uncounted until resume.
    clock->start(10);
    advance(5s);
    TimerManager::resume();
    advance(1s);
    EXPECT_NEAR(clock->passedTime(), 1000, 17);

    LogRecorder log;
    EXPECT_EQ(TimerManager::addClock(1, -1), clock);
    EXPECT_EQ(clock->totalTime(), 10'000);
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("[TimerManager]addClock")));
}

} // namespace
} // namespace ruvid::test
