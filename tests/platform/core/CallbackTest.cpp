/*
 * Pins down how a callback lives and dies with its owner, and what a signal does when its
 * listeners change under it. Counter derives from Owner, so a callback can tell that it has gone,
 * and its total records the calls that really arrived. The later tests destroy owners, callbacks
 * and the signal itself from inside a running call.
 */
#include "platform/core/Signal.hpp"

#include <gmock/gmock.h>

namespace ruvid::test {
namespace {

struct Counter : Owner {
    void add(int amount) { total += amount; }
    void bump() { ++total; }
    int total = 0;
};

using OnAmount = Callback<void(int)>;

// An int parameter can be filled neither from a string nor from nothing, so both mismatches are
// refused at compile time.
static_assert(!std::is_constructible_v<Callback<void(std::string)>, Counter*, decltype(&Counter::add)>);
static_assert(!std::is_constructible_v<Callback<>, Counter*, decltype(&Counter::add)>);

TEST(Callback, IsEqualByOwnerAndFunction) {
    Counter first;
    Counter second;
    EXPECT_TRUE(OnAmount(&first, &Counter::add) == OnAmount(&first, &Counter::add));
    EXPECT_FALSE(OnAmount(&first, &Counter::add) == OnAmount(&second, &Counter::add));
    EXPECT_FALSE(OnAmount(&first, &Counter::add) == OnAmount(&first, &Counter::bump));
}

TEST(Callback, FallsSilentWithItsOwnerEvenIfAnotherTakesItsPlace) {
    std::optional<Counter> counter(std::in_place);
    const OnAmount stale(&*counter, &Counter::add);
    // The new Counter is built in the storage of the old one, so the address is the same and only
    // the owner's lifetime tells the two apart.
    counter.emplace();

    stale(5);
    EXPECT_EQ(counter->total, 0);
    EXPECT_FALSE(stale);
    EXPECT_FALSE(stale == OnAmount(&*counter, &Counter::add));
}

TEST(Callback, OutlivesWhatItsFunctionDestroys) {
    auto counter = make<Counter>();
    int seen = 0;
    Callback<> callback;
    // The lambda gives up its owner and replaces the very callback that runs it, then still uses
    // self. The call therefore has to keep both closure and owner until it returns.
    callback = {counter.get(), [&, self = counter.get()] {
                    counter.reset();
                    callback = nullptr;
                    seen = ++self->total;
                }};
    callback();
    EXPECT_EQ(seen, 1);
}

TEST(Callback, AnOwnerThatDiesInOneCallbackSilencesItsOthersAtOnce) {
    auto counter = std::make_unique<Counter>();
    const Callback<> other(counter.get(), &Counter::bump);
    const Callback<> destroy(counter.get(), [&] {
        counter.reset();
        EXPECT_FALSE(other);
    });
    destroy();
}

TEST(Signal, CallsEachListenerOnceWithTheArgumentsItTakes) {
    Counter counter;
    Signal<int, const std::string&> signal;
    signal.connect({&counter, &Counter::add});
    signal.connect({&counter, &Counter::add});
    signal.connect({&counter, &Counter::bump});
    signal.emit(10, "coal");
    // The repeated add counts once, so this is 10 + 1; a kept duplicate would give 21.
    EXPECT_EQ(counter.total, 11);

    signal.disconnectAll(&counter);
    EXPECT_TRUE(signal.empty());
}

TEST(Signal, WhatADroppedListenerHeldMayComeBackToTheSignal) {
    Signal<> signal;
    Counter leaving;
    std::array<Counter, 20> joining;
    const auto join = [&](void*) {
        for (Counter& counter : joining)
            signal.connect({&counter, &Counter::bump});
    };
    // A shared_ptr runs its deleter even for a null pointer, so dropping this closure connects
    // twenty listeners in the middle of disconnectAll.
    signal.connect({&leaving, [held = std::shared_ptr<void>(nullptr, join)] {}});
    signal.connect({&leaving, &Counter::bump});

    signal.disconnectAll(&leaving);
    signal.emit();
    EXPECT_EQ(leaving.total, 0);
    EXPECT_EQ(joining.back().total, 1);
}

TEST(Signal, SurvivesChangesDuringAnEmission) {
    Counter removed;
    Counter added;
    auto signal = std::make_unique<Signal<>>();
    signal->connect([&] {
        signal->disconnect({&removed, &Counter::bump});
        signal->connect({&added, &Counter::bump});
    });
    signal->connect({&removed, &Counter::bump});
    signal->emit();
    // The listener dropped ahead of its turn is not called, and the one just added waits for the
    // next emission.
    EXPECT_EQ(removed.total + added.total, 0);

    signal->connect([&] { signal.reset(); });
    signal->connect({&removed, &Counter::bump});
    signal->emit();
    EXPECT_EQ(added.total, 1);
    EXPECT_EQ(removed.total, 0);
}

} // namespace
} // namespace ruvid::test
