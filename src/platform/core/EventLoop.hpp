#pragma once

#include "platform/core/Clock.hpp"
#include "platform/core/Signal.hpp"
#include "platform/core/SingletonFactory.hpp"

#include <exception>
#include <optional>
#include <vector>

namespace ruvid::platform {

/// Names a timer of the loop. No timer has the default value.
enum class TimerId : std::uint64_t {};

/// The application's one thread of work. Each turn polls the device, runs what was posted and the timers that
/// are due, plays a frame if it is time for one, runs what waits for the end of the turn, and draws.
///
/// An exception that leaves a callback goes to `uncaughtError`, and the turn goes on with the next callback.
class EventLoop : public Singleton<EventLoop> {
public:
    static constexpr double defaultFrameRate = 60;

    /// Runs `task` from the loop, soon, and never from inside this call.
    void post(Callback<> task);

    /// Runs `task` once all other work of this turn is done. Asking twice for the same task runs it once.
    void atEndOfTurn(Callback<> task);

    /// Lets the next turn follow this one without sleeping, for a poller that left work for it so as not to
    /// hold this one.
    void turnAgain() { m_turnsAgain = true; }

    /// Runs `task` now if the application is active, else when it next becomes so.
    void runWhenActive(Callback<> task);

    TimerId setTimeout(Milliseconds delay, Callback<> task);
    TimerId setInterval(Milliseconds period, Callback<> task);
    void clearTimer(TimerId id);
    [[nodiscard]] bool isPending(TimerId id) const;

    [[nodiscard]] bool isActive() const { return m_active; }
    void setActive(bool active);

    [[nodiscard]] double frameRate() const { return m_frameRate; }
    void setFrameRate(double framesPerSecond);

    /// Turns until `quit`, and gives its exit code.
    int run();

    /// Turns until `duration` has passed on the clock, or until `quit`.
    void runFor(Microseconds duration);

    /// Does whatever is due now, without waiting.
    void turn();

    /// Ends `run` after this turn.
    void quit(int exitCode = 0) { m_exitCode = exitCode; }
    [[nodiscard]] std::optional<int> exitCode() const { return m_exitCode; }

    /// Calls `function`, and hands an exception that leaves it to `uncaughtError`.
    template <typename Function>
    void guarded(Function&& function) {
        try {
            function();
        } catch (const std::exception& error) {
            report(error);
        }
    }

    /// An emission in which one listener's exception does not keep the others from being called.
    template <typename... Args>
    void emitGuarded(const Signal<Args...>& signal, std::type_identity_t<Args>... args) {
        signal.forEach([&](const auto& listener) { guarded([&] { listener(args...); }); });
    }

    /// Opens each turn: for input, sockets and transfers to deliver what has arrived.
    Signal<> poll;

    /// Once a frame, with the time since the last one.
    Signal<Seconds> enterFrame;

    /// Closes a turn that had a frame.
    Signal<> render;

    Signal<const std::exception&> uncaughtError;

private:
    struct PendingTimer {
        TimerId id;
        Microseconds due;
        std::optional<Milliseconds> period;
        Callback<> task;
    };

    TimerId addTimer(Milliseconds delay, std::optional<Milliseconds> period, Callback<> task);
    void runDueTimers();
    void runQueue(std::vector<Callback<>>& queue);
    bool playFrameIfDue();
    [[nodiscard]] Microseconds framePeriod() const;
    [[nodiscard]] Microseconds nextWork() const;
    void report(const std::exception& error);

    Clock& m_clock = Clock::instance();
    std::vector<Callback<>> m_posted;
    std::vector<Callback<>> m_endOfTurn;
    std::vector<Callback<>> m_whenActive;
    std::vector<PendingTimer> m_timers;
    std::uint64_t m_timersMade = 0;
    double m_frameRate = defaultFrameRate;
    Microseconds m_lastFrame = m_clock.monotonic();
    Microseconds m_nextFrame = m_lastFrame;
    bool m_active = true;
    bool m_turnsAgain = false;
    std::optional<int> m_exitCode;
};

} // namespace ruvid::platform
