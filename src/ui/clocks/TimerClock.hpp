#pragma once

#include "platform/core/Signal.hpp"

#include <limits>
#include <string>
#include <variant>

namespace ruvid::ui {

/// Ids are global: owners that use the same one share a clock and its callbacks.
using ClockId = std::variant<int, std::string>;

/// A count-down that reports its progress at an interval, and its completion when the last cycle ends.
///
/// It only shows time passing. A moment that must outlast the run is kept by its owner on the wall clock, who
/// starts a clock with the seconds that are left. Its times are milliseconds, and are not numbers before the
/// first start. A callback may do anything to the clock; one that it registers waits for the next report.
class TimerClock {
public:
    static constexpr int defaultUpdateDelay = 1000;

    using ProgressCallback = Callback<void(double progress)>;

    explicit TimerClock(ClockId id, int updateDelay = defaultUpdateDelay);

    /// Begins afresh with `seconds` left of a cycle of `totalSeconds`, or of `seconds` when that is not above
    /// 0. A cycle without length completes at once. The clock advances only while `TimerManager` runs.
    void start(double seconds, int repeatCount = 1, double totalSeconds = -1, double speedFactor = 1);

    /// Makes at most one report, and ends at most one cycle. Calls `onComplete` after the last.
    void update(double deltaTime, const Callback<>& onComplete = {});

    void pause() { m_running = false; }
    void resume() { m_running = true; }

    /// Rewinds without calling back, and keeps the callbacks.
    void stop();

    /// Stops and drops the callbacks.
    void dispose();

    /// Calls `onProgress` at once, and `onComplete` too when the progress is 1 already.
    void registCallBack(const Callback<>& onComplete, const ProgressCallback& onProgress = {});
    void removeCallBack(const Callback<>& onComplete, const ProgressCallback& onProgress = {});

    /// False only when progress callbacks have been registered, and `onProgress` is not among them now.
    [[nodiscard]] bool hasRegisterProgressFuns(const ProgressCallback& onProgress = {}) const;

    [[nodiscard]] const ClockId& id() const { return m_id; }
    [[nodiscard]] bool running() const { return m_running; }
    [[nodiscard]] int currentCount() const { return m_currentCount; }

    [[nodiscard]] double totalTime() const { return m_totalTime; }
    [[nodiscard]] double passedTime() const { return m_passedTime; }
    void setPassedTime(double time) { m_passedTime = time > m_totalTime ? m_totalTime : time; }

    [[nodiscard]] double leftTime() const { return m_totalTime - m_passedTime; }
    [[nodiscard]] double progress() const { return m_passedTime / m_totalTime; }

    /// "04:59", with the hours in front when there are any.
    [[nodiscard]] std::string leftTimeFormat() const;

    /// "299".
    [[nodiscard]] std::string leftTimeSecond() const;

private:
    static constexpr double unset = std::numeric_limits<double>::quiet_NaN();

    void endCycle(const Callback<>& onComplete);

    ClockId m_id;
    int m_updateDelay;
    bool m_running = false;
    double m_totalTime = unset;
    double m_passedTime = unset;
    double m_speedFactor = unset;
    int m_repeatCount = 0;
    int m_currentCount = 0;
    int m_currentUpdateDelay = 0;
    int m_passedUpdateTime = 0;
    bool m_hadProgressCallback = false;
    Signal<double> m_progressed;
    Signal<> m_completed;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::TimerClock;
}
