/*
 * Drives the event loop by hand on a clock that the tests move themselves, so that order and
 * timing can be compared exactly. Most tests hand the loop callbacks made by note, let it turn or
 * advance, and then compare the collected words with the order expected.
 */
#include "platform/core/Timer.hpp"
#include "platform/fixtures/LoopTest.hpp"

namespace ruvid::test {
namespace {

using testing::ElementsAre;
using testing::Ge;
using testing::SizeIs;

class EventLoopTest : public LoopTest {
protected:
    // The callback keeps the bare pointer until it runs, so word has to outlive it, as a string
    // literal does.
    Callback<> note(const char* word) {
        return [this, word] { notes.emplace_back(word); };
    }

    std::vector<std::string> notes;
};

TEST_F(EventLoopTest, ATurnRunsItsStepsInOrder) {
    const auto save = note("end");
    loop().atEndOfTurn(save);
    // Asking twice with the same callback yields a single "end".
    loop().atEndOfTurn(save);
    loop().render.connect(note("render"));
    // Already due when set, this timer still fires in the same turn, after the frame step and
    // before the end.
    loop().enterFrame.connect([&] { loop().setTimeout(0ms, note("due in frame")); });
    loop().setTimeout(0ms, note("timer"));
    loop().post(note("posted"));
    loop().turn();
    EXPECT_THAT(notes, ElementsAre("posted", "timer", "due in frame", "end", "render"));
}

TEST_F(EventLoopTest, SlowFramesDoNotHoldUpAChainOfTasks) {
    loop().render.connect(note("render"));
    // A render of 20 ms outlasts a frame of a sixtieth of a second, so the next is due at once.
    // The chain still reaches its third link after a single render.
    loop().render.connect([] { clock().skip(20ms); });
    loop().post([&] { loop().post([&] { loop().post(note("last link")); }); });
    for (int turn = 0; turn < 3; ++turn)
        loop().turn();
    EXPECT_THAT(notes, ElementsAre("render", "last link"));
}

TEST_F(EventLoopTest, APollThatLeftWorkIsFollowedByAnotherWithoutASleep) {
    std::vector<Microseconds> polls;
    loop().poll.connect([&] {
        polls.push_back(clock().monotonic());
        if (polls.size() < 3)
            loop().turnAgain();
    });
    advance(50ms);
    ASSERT_THAT(polls, SizeIs(Ge(4)));
    // The first two polls ask for another turn, so three share one instant; the third does not
    // ask, and time passes before the fourth.
    EXPECT_EQ(polls[2], polls[0]);
    EXPECT_GT(polls[3], polls[2]);
}

TEST_F(EventLoopTest, TimersFireByDueTimeUnlessCancelled) {
    platform::Timer restarted;
    restarted.start(10ms, note("replaced"));
    restarted.start(30ms, note("third"));
    loop().setTimeout(20ms, note("first"));
    loop().setTimeout(20ms, note("second"));
    // The temporary timer dies at the end of this statement and takes its pending call with it.
    platform::Timer().start(5ms, note("destroyed"));
    // Everything is overdue in one turn, so the order must come from the due times, and for the
    // two at 20 ms from the order of setting.
    clock().skip(1s);
    loop().turn();
    EXPECT_THAT(notes, ElementsAre("first", "second", "third"));
    EXPECT_FALSE(restarted.isRunning());
}

TEST_F(EventLoopTest, FramesAndIntervalsKeepTheirBeatButSkipAStall) {
    int frames = 0;
    loop().enterFrame.connect([&] { ++frames; });
    loop().setInterval(1s, note("tick"));
    advance(10s);
    EXPECT_EQ(frames, 600);
    EXPECT_EQ(notes.size(), 10U);

    // An hour would hold 216,000 frames and 3,600 ticks; just one of each is made up for.
    clock().skip(1h);
    advance(10ms);
    EXPECT_EQ(frames, 601);
    EXPECT_EQ(notes.size(), 11U);
}

TEST_F(EventLoopTest, AnErrorIsReportedAndTheTurnGoesOn) {
    loop().uncaughtError.clear();
    loop().uncaughtError.connect([&](const std::exception& error) { notes.emplace_back(error.what()); });
    loop().enterFrame.connect([] { throw std::runtime_error("cave-in"); });
    loop().enterFrame.connect(note("next"));
    loop().turn();
    EXPECT_THAT(notes, ElementsAre("cave-in", "next"));
}

TEST_F(EventLoopTest, WorkWaitsWhileInactive) {
    loop().runWhenActive(note("at once"));
    loop().setActive(false);
    loop().runWhenActive(note("later"));
    advance(1s);
    EXPECT_THAT(notes, ElementsAre("at once"));
    loop().setActive(true);
    // The waiting work runs inside setActive, without another turn.
    EXPECT_THAT(notes, ElementsAre("at once", "later"));
}

TEST_F(EventLoopTest, ACancelledTimerMayTakeAnotherWithIt) {
    auto inner = std::make_shared<platform::Timer>();
    inner->start(1s, note("inner"));
    // The closure holds the last reference to inner, so clearing outer also destroys a second
    // running timer during the removal.
    const auto outer = loop().setTimeout(1s, [inner = std::move(inner)] {});
    loop().setTimeout(1s, note("first"));
    loop().setTimeout(1s, note("second"));
    loop().clearTimer(outer);
    advance(1s);
    EXPECT_THAT(notes, ElementsAre("first", "second"));
}

} // namespace
} // namespace ruvid::test
