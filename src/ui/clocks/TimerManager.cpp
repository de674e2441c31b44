/*
 * Keeps one list of clocks behind static functions and drives them from the frame event. While the
 * manager runs, each frame measures the time since the last one and hands it to the running
 * clocks. Each clock gets checkActive as its completion callback, which puts the manager to rest
 * once nothing runs.
 */
#include "ui/clocks/TimerManager.hpp"

#include "framework/log/Log.hpp"
#include "platform/core/EventLoop.hpp"

#include <algorithm>

namespace ruvid::ui {

using platform::Clock;
using platform::EventLoop;

std::shared_ptr<TimerClock> TimerManager::addClock(const ClockId& clockID, double seconds, int updateDelay,
                                                   int repeatCount, double totalSeconds, double speedFactor) {
    auto clock = instance().findOrMake(clockID, updateDelay);
    // A negative time only logs an error: the clock is still made or found and returned, but not
    // started.
    if (seconds >= 0) {
        start();
        clock->start(seconds, repeatCount, totalSeconds, speedFactor);
    } else {
        Log::error(nullptr, "[TimerManager]addClock seconds不允许小于0.");
    }
    return clock;
}

std::shared_ptr<TimerClock> TimerManager::getClock(const ClockId& clockID, bool autoCreate) {
    if (autoCreate)
        return instance().findOrMake(clockID, TimerClock::defaultUpdateDelay);
    const auto& clocks = instance().m_clocks;
    // The id's type counts too: the number 5 and the string "5" are different clocks.
    const auto found = std::ranges::find(clocks, clockID, &TimerClock::id);
    return found == clocks.end() ? nullptr : *found;
}

std::shared_ptr<TimerClock> TimerManager::findOrMake(const ClockId& clockID, int updateDelay) {
    if (auto clock = getClock(clockID))
        return clock;
    return m_clocks.emplace_back(std::make_shared<TimerClock>(clockID, updateDelay));
}

void TimerManager::removeClock(const ClockId& clockID) {
    // Others may still hold the clock, so it is stopped as well as dropped from the list. For an
    // unknown id the erase looks for null, which the list never holds.
    stop(clockID);
    std::erase(instance().m_clocks, getClock(clockID));
}

void TimerManager::start() {
    TimerManager& self = instance();
    // A start while running changes nothing, so tick is connected once and the time since the last
    // frame is not lost.
    if (std::exchange(self.m_running, true))
        return;
    self.m_lastTime = Clock::instance().uptime();
    EventLoop::instance().enterFrame.connect({&self, &TimerManager::tick});
}

void TimerManager::stop() {
    instance().m_running = false;
    EventLoop::instance().enterFrame.disconnectAll(&instance());
}

void TimerManager::stop(const ClockId& clockID) {
    if (const auto clock = getClock(clockID))
        clock->stop();
}

void TimerManager::pause(const ClockId& clockID) {
    if (const auto clock = getClock(clockID))
        clock->pause();
}

void TimerManager::resume(const ClockId& clockID) {
    if (const auto clock = getClock(clockID))
        clock->resume();
}

void TimerManager::tick() {
    const Milliseconds now = Clock::instance().uptime();
    const auto elapsed = static_cast<double>((now - std::exchange(m_lastTime, now)).count());
    const Callback<> onComplete{this, &TimerManager::checkActive};

    // Callbacks may add or remove clocks, which would upset a loop over m_clocks. The copied
    // pointers also keep a removed clock alive until the tick ends; if it was stopped before its
    // turn, its update returns at once.
    std::ranges::copy_if(m_clocks, std::back_inserter(m_ticking), &TimerClock::running);
    for (const auto& clock : m_ticking)
        EventLoop::instance().guarded([&] { clock->update(elapsed, onComplete); });
    m_ticking.clear();
}

void TimerManager::checkActive() {
    // The finished clock has already cleared its running flag, so it counts here only if a
    // callback restarted it.
    if (std::ranges::any_of(m_clocks, &TimerClock::running))
        resume();
    else
        pause();
}

} // namespace ruvid::ui
