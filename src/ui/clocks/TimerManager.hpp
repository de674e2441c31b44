#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "platform/core/Time.hpp"
#include "ui/clocks/TimerClock.hpp"

#include <vector>

namespace ruvid::ui {

/// Holds the count-down clocks by id, and advances the running ones once a frame, in the order in which they
/// were made. One that is made or started during a frame begins with the next.
///
/// The manager rests when a completion leaves no clock running. `addClock`, `start` and `resume` wake it;
/// starting a clock through its own `start` does not.
class TimerManager : public Singleton<TimerManager> {
public:
    /// Starts the clock of that id, which is made if need be. An existing one keeps its `updateDelay`.
    static std::shared_ptr<TimerClock> addClock(const ClockId& clockID, double seconds = 0,
                                                int updateDelay = TimerClock::defaultUpdateDelay,
                                                int repeatCount = 1, double totalSeconds = -1,
                                                double speedFactor = 1);

    /// Null when there is none, unless `autoCreate`.
    static std::shared_ptr<TimerClock> getClock(const ClockId& clockID, bool autoCreate = false);

    /// Stops the clock and lets go of it.
    static void removeClock(const ClockId& clockID);

    /// For the manager as a whole. Time that passes while it rests is not counted.
    [[nodiscard]] static bool running() { return instance().m_running; }
    static void start();
    static void resume() { start(); }
    static void stop();
    static void pause() { stop(); }

    /// For one clock, if there is one of that id.
    static void stop(const ClockId& clockID);
    static void pause(const ClockId& clockID);
    static void resume(const ClockId& clockID);

private:
    std::shared_ptr<TimerClock> findOrMake(const ClockId& clockID, int updateDelay);
    void tick();
    void checkActive();

    std::vector<std::shared_ptr<TimerClock>> m_clocks;

    /// The clocks of the tick under way; a member, so that a frame allocates nothing.
    std::vector<std::shared_ptr<TimerClock>> m_ticking;
    Milliseconds m_lastTime{};
    bool m_running = false;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::TimerManager;
}
