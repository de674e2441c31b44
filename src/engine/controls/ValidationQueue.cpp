/*
 * Collects controls and lays them out in rounds at the end of the turn. A control added during a
 * round lands in the other vector and waits for the next one.
 */
#include "engine/controls/ValidationQueue.hpp"

#include "engine/controls/Control.hpp"
#include "platform/core/EventLoop.hpp"

#include <utility>

namespace ruvid::engine {

namespace {

/// Controls that keep invalidating one another must not hang the loop.
constexpr int roundsPerTurn = 16;

} // namespace

void ValidationQueue::add(Control& control) {
    m_waiting.push_back(shared(control));
    if (!std::exchange(m_scheduled, true))
        platform::EventLoop::instance().atEndOfTurn({this, &ValidationQueue::run});
}

void ValidationQueue::run() {
    auto& loop = platform::EventLoop::instance();
    for (int round = 0; round < roundsPerTurn && !m_waiting.empty(); ++round) {
        std::swap(m_round, m_waiting);
        // The pointers are weak, so a control that has been destroyed or has left the stage since
        // it was added is skipped.
        for (const auto& waiting : m_round)
            if (const auto control = waiting.lock(); control && control->stage())
                loop.guarded([&] { control->layOutIfInvalid(); });
        m_round.clear();
    }

    // Still true during the rounds, which keeps `add` from scheduling a second run. What is left
    // after the last round waits for a timer.
    m_scheduled = !m_waiting.empty();
    if (m_scheduled)
        loop.setTimeout(1ms, {this, &ValidationQueue::run});
}

} // namespace ruvid::engine
