/*
 * Counts milliseconds towards a total and turns them into spaced progress reports and one
 * completion. start fixes the total and the time already passed, and each update adds scaled time
 * until an interval is exceeded. Only then does it emit progress and check for the end of a cycle,
 * so reports and cycle ends share one path.
 */
#include "ui/clocks/TimerClock.hpp"

#include "framework/text/NumberFormatter.hpp"
#include "platform/core/Numbers.hpp"

#include <fmt/format.h>

namespace ruvid::ui {

namespace {

constexpr double millisecondsPerSecond = 1000;

} // namespace

TimerClock::TimerClock(ClockId id, int updateDelay) : m_id(std::move(id)), m_updateDelay(updateDelay) {}

void TimerClock::start(double seconds, int repeatCount, double totalSeconds, double speedFactor) {
    if (m_running)
        stop();

    const double length = totalSeconds > 0 ? totalSeconds : seconds;
    // The total is set first because setPassedTime clamps to it. With 30 seconds left of 60, the
    // total is 60000 and the passed time 30000, so progress starts at 0.5.
    m_totalTime = length * millisecondsPerSecond;
    setPassedTime((length - seconds) * millisecondsPerSecond);
    m_speedFactor = speedFactor;
    m_repeatCount = repeatCount;
    m_currentCount = 1;
    m_currentUpdateDelay = std::min(m_updateDelay, toInt32(m_totalTime));

    m_running = m_totalTime > 0;
    if (!m_running)
        m_completed.emit();
}

void TimerClock::update(double deltaTime, const Callback<>& onComplete) {
    if (!m_running)
        return;
    const double delta = deltaTime * m_speedFactor;
    setPassedTime(m_passedTime + delta);
    m_passedUpdateTime = toInt32(m_passedUpdateTime + delta);
    // At the default delay and 16 ms frames, the 63rd frame reaches 1008 and reports; the 8 ms
    // over count towards the next interval.
    if (m_passedUpdateTime <= m_currentUpdateDelay)
        return;

    // A cycle ends only in a report, so the last interval shrinks to the time that is left.
    m_passedUpdateTime -= std::max(m_currentUpdateDelay, 0);
    m_currentUpdateDelay = std::min(m_currentUpdateDelay, toInt32(leftTime()));
    m_progressed.emit(progress());
    // Read after the progress callbacks have run, so one that calls stop, which rewinds to 0,
    // prevents the completion.
    if (m_passedTime >= m_totalTime)
        endCycle(onComplete);
}

void TimerClock::endCycle(const Callback<>& onComplete) {
    // With a repeat count of 3 the counter moves on to 2 and 3, and reaching 4 ends the run.
    if (++m_currentCount <= m_repeatCount) {
        m_passedTime -= m_totalTime;
        return;
    }
    // Cleared before the callbacks, so that one of them can start the clock again. onComplete
    // comes last and sees that restart.
    m_running = false;
    m_completed.emit();
    onComplete();
}

void TimerClock::stop() {
    m_running = false;
    m_passedUpdateTime = 0;
    setPassedTime(0);
    m_currentCount = 1;
}

void TimerClock::dispose() {
    stop();
    m_progressed.clear();
    m_completed.clear();
    m_hadProgressCallback = false;
}

void TimerClock::registCallBack(const Callback<>& onComplete, const ProgressCallback& onProgress) {
    if (onProgress) {
        m_hadProgressCallback = true;
        m_progressed.connect(onProgress);
        onProgress(progress());
    }
    m_completed.connect(onComplete);
    // The clamp makes passed and total equal at the end, so the quotient is exactly 1. Before the
    // first start it is NaN, which equals nothing.
    if (progress() == 1)
        onComplete();
}

void TimerClock::removeCallBack(const Callback<>& onComplete, const ProgressCallback& onProgress) {
    m_completed.disconnect(onComplete);
    m_progressed.disconnect(onProgress);
}

bool TimerClock::hasRegisterProgressFuns(const ProgressCallback& onProgress) const {
    // The flag outlives removeCallBack, so a removed callback reads as not listed; only dispose
    // resets it.
    bool listed = !onProgress || !m_hadProgressCallback;
    m_progressed.forEach([&](const ProgressCallback& callback) { listed |= callback == onProgress; });
    return listed;
}

std::string TimerClock::leftTimeFormat() const {
    return NumberFormatter::formatTime(leftTime());
}

std::string TimerClock::leftTimeSecond() const {
    // Rounds to the nearest second: 298600 ms gives 299.
    return fmt::to_string(toInt32(std::floor(leftTime() / millisecondsPerSecond + 0.5)));
}

} // namespace ruvid::ui
