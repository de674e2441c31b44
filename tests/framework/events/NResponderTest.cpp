/*
 * Registers listeners on a static event bus, dispatches events and checks who is called, in which
 * order and how often. Each Ear appends its letter to a string shared with the fixture, so that
 * string is the sequence of calls. A dispatch through ping hands the string over and empties it,
 * whereas a direct dispatch or a signal leaves its letters there for the next check.
 */
#include "framework/events/NResponder.hpp"

#include "platform/fixtures/LoopTest.hpp"

namespace ruvid::framework {
namespace {

constexpr Event<> PING{"ping"};
constexpr Event<int, const std::string&> ORE{"ore"};

/// Writes its letter when it hears an event, then does what it was told to.
struct Ear : Owner {
    Ear(std::string& heard, char letter) : heard(heard), letter(letter) {}

    void hear() {
        // The letter goes in before the callback runs, so a call that throws still leaves its
        // trace.
        heard += letter;
        then();
    }
    auto listen(const ResponderOptions& options = {}) {
        return NResponder::add(PING, {this, &Ear::hear}, options);
    }

    std::string& heard;
    char letter;
    Callback<> then;
};

class NResponderTest : public test::LoopTest {
protected:
    std::string ping(const Owner* target = nullptr) {
        NResponder::dispatchTo(target, PING);
        return std::exchange(heard, {});
    }

    std::string heard;
    Ear a{heard, 'A'}, b{heard, 'B'}, c{heard, 'C'};
};

TEST_F(NResponderTest, ListenersTakeAsManyValuesAsTheyNeed) {
    // A listener may take fewer values than the event carries and then receives the leading ones.
    NResponder::add(ORE, [&](int count, const std::string& kind) { heard += std::to_string(count) + kind; });
    NResponder::add(ORE, [&](int count) { heard += std::to_string(count); });
    NResponder::add(ORE, {&a, &Ear::hear});
    NResponder::dispatch(ORE, 3, "coal");
    EXPECT_EQ(heard, "3coal3A");
}

TEST_F(NResponderTest, OrderIsThatOfASelectionSortAndAddingAgainKeepsThePlace) {
    a.listen();
    b.listen();
    c.listen();
    a.listen({.order = 0});
    EXPECT_EQ(ping(), "ABC");

    a.listen({.order = 1});
    // With orders 1, 1, 0 the sort swaps the first entry, a, with the smallest, c, which gives
    // CBA. A stable sort would give CAB.
    b.listen()->order = 1;
    EXPECT_EQ(ping(), "CBA");
}

TEST_F(NResponderTest, RepliesCountOnlyTheCallsThatPauseAndDelayLetThrough) {
    a.listen({.replies = 1});
    b.listen({.replies = 2, .delay = 1s});
    const auto pausing = c.listen({.replies = 1});
    pausing->paused = true;
    EXPECT_EQ(ping(), "AB");

    // At 999ms b is still inside its delay, and the ping it misses does not use up its second
    // reply. One more millisecond lets it through, after which no registration is left.
    clock().skip(999ms);
    pausing->paused = false;
    EXPECT_EQ(ping(), "C");
    clock().skip(1ms);
    EXPECT_EQ(ping(), "B");
    EXPECT_FALSE(NResponder::has({.action = PING}));
}

TEST_F(NResponderTest, ListenersMayRemoveAndAddDuringADispatch) {
    Ear late(heard, 'L');
    for (Ear* ear : {&a, &b, &c})
        ear->listen();
    // Runs in the middle of a dispatch: b is removed before its turn and stays silent, while late
    // joins the same round and is heard after c.
    a.then = [&] {
        NResponder::removeAll(&a);
        NResponder::remove(PING, {&b, &Ear::hear});
        late.listen();
    };
    EXPECT_EQ(ping(), "ACL");
    EXPECT_EQ(ping(), "CL");
    // An empty filter removes nothing, although c and late are still registered.
    EXPECT_FALSE(NResponder::remove({}));
}

TEST_F(NResponderTest, EndedRegistrationsAreLetGoOf) {
    const std::weak_ptr<NResponder> removed = a.listen();
    // The temporary Ear dies at the end of this statement, leaving a registration without an
    // owner.
    const std::weak_ptr<NResponder> orphaned = Ear(heard, 'X').listen();
    NResponder::removeAll(&a);
    EXPECT_EQ(ping(), "");
    EXPECT_TRUE(removed.expired() && orphaned.expired());
}

TEST_F(NResponderTest, AStopInsideANestedDispatchEndsTheOuterOneToo) {
    NResponder::add(ORE, [] {
        EXPECT_EQ(NResponder::currentAction(), ORE);
        NResponder::stopPropagate();
    });
    a.then = [] {
        NResponder::dispatch(ORE, 1, "");
        // The nested dispatch has ended, so the outer event is the current one again, even after
        // the stop.
        EXPECT_EQ(NResponder::currentAction(), PING);
    };
    a.listen();
    b.listen();
    EXPECT_EQ(ping(), "A");
    EXPECT_FALSE(NResponder::currentAction());
}

TEST_F(NResponderTest, AListenersErrorReachesTheDispatcherAndLeavesTheBusWhole) {
    a.listen({.replies = 1});
    b.listen();
    a.then = [] { throw std::runtime_error("cave-in"); };
    EXPECT_THROW(ping(), std::runtime_error);
    a.then = {};
    // The first A remains from the ping that threw before it could empty the string. The second
    // shows that the failed call did not use up the single reply.
    EXPECT_EQ(ping(), "AAB");
}

TEST_F(NResponderTest, TargetsHearOnlyWhatIsMeantForThemAlsoFromTheirSignals) {
    Ear target(heard, 'T');
    Signal<> signal;
    a.listen();
    const auto first = NResponder::addNative(target, signal, PING, {&b, &Ear::hear});
    const auto second = NResponder::addNative(target, signal, PING, {&c, &Ear::hear});
    EXPECT_EQ(first->hash(), second->hash());
    EXPECT_EQ(ping(), "A");

    signal.emit();
    // The first BC comes from the signal and the second from the targeted ping. Neither reaches a,
    // which listens without a target.
    EXPECT_EQ(ping(&target), "BCBC");
    NResponder::remove({.target = &target});
    EXPECT_TRUE(signal.empty());
}

TEST_F(NResponderTest, ACommandIsExecutedUntilItIsRemoved) {
    struct Echo {
        void execute(int, const std::string&) { NResponder::dispatch(PING); }
    };
    a.listen();
    NResponder::addCommand<Echo>(ORE);
    NResponder::dispatch(ORE, 1, "");
    EXPECT_TRUE(NResponder::removeCommand(ORE));
    // PING has a listener but no command, so there is nothing to remove.
    EXPECT_FALSE(NResponder::removeCommand(PING));
    NResponder::dispatch(ORE, 1, "");
    EXPECT_EQ(heard, "A");
}

} // namespace
} // namespace ruvid::framework
