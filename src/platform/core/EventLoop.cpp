#include "platform/core/EventLoop.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/core/StartError.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace ruvid::platform {

namespace {

/// The device is polled at least this often, however low the frame rate.
constexpr Milliseconds longestSleep = 100ms;

/// When something that repeats is next due. It keeps its beat, but never hurries to make up for a stall.
Microseconds nextBeat(Microseconds due, Microseconds period, Microseconds now) {
    return due + period > now ? due + period : now + period;
}

} // namespace

void EventLoop::post(Callback<> task) {
    m_posted.push_back(std::move(task));
}

void EventLoop::atEndOfTurn(Callback<> task) {
    if (std::ranges::find(m_endOfTurn, task) == m_endOfTurn.end())
        m_endOfTurn.push_back(std::move(task));
}

void EventLoop::runWhenActive(Callback<> task) {
    if (m_active)
        task();
    else
        m_whenActive.push_back(std::move(task));
}

void EventLoop::setActive(bool active) {
    m_active = active;
    if (active)
        runQueue(m_whenActive);
}

TimerId EventLoop::setTimeout(Milliseconds delay, Callback<> task) {
    return addTimer(delay, std::nullopt, std::move(task));
}

TimerId EventLoop::setInterval(Milliseconds period, Callback<> task) {
    period = std::max(period, 1ms);
    return addTimer(period, period, std::move(task));
}

TimerId EventLoop::addTimer(Milliseconds delay, std::optional<Milliseconds> period, Callback<> task) {
    const TimerId id{++m_timersMade};
    m_timers.push_back({id, m_clock.monotonic() + std::max(delay, 0ms), period, std::move(task)});
    return id;
}

void EventLoop::clearTimer(TimerId id) {
    const auto timer = std::ranges::find(m_timers, id, &PendingTimer::id);
    if (timer == m_timers.end())
        return;

    // What the task captured may clear other timers as it dies, so it dies outside the list.
    const Callback<> task = std::move(timer->task);
    m_timers.erase(timer);
}

bool EventLoop::isPending(TimerId id) const {
    return std::ranges::find(m_timers, id, &PendingTimer::id) != m_timers.end();
}

void EventLoop::setFrameRate(double framesPerSecond) {
    m_frameRate = framesPerSecond;
    m_nextFrame = m_lastFrame + framePeriod();
}

int EventLoop::run() {
    while (!m_exitCode)
        runFor(1h);
    return *m_exitCode;
}

void EventLoop::runFor(Microseconds duration) {
    const Microseconds end = m_clock.monotonic() + duration;
    turn();
    while (!m_exitCode && m_clock.monotonic() < end) {
        m_clock.sleepUntil(std::min(nextWork(), end));
        turn();
    }
}

void EventLoop::turn() {
    m_turnsAgain = false;
    emitGuarded(poll);
    runQueue(m_posted);
    runDueTimers();
    const bool played = playFrameIfDue();
    if (played)
        runDueTimers();
    runQueue(m_endOfTurn);
    if (!played)
        return;
    emitGuarded(render);

    // Drawing, or waiting for the screen, may take a whole period. A chain of loads would then get on by only
    // one step a frame.
    if (!m_posted.empty())
        m_nextFrame = std::max(m_nextFrame, m_clock.monotonic() + framePeriod() / 2);
}

void EventLoop::runQueue(std::vector<Callback<>>& queue) {
    // What these tasks add waits for the next turn, so that a task that posts itself cannot hang the loop.
    auto tasks = std::exchange(queue, {});
    for (const auto& task : tasks)
        guarded(task);

    // The queue gets its memory back, or the next task would have to allocate.
    tasks.clear();
    if (queue.empty())
        queue = std::move(tasks);
}

void EventLoop::runDueTimers() {
    const Microseconds now = m_clock.monotonic();
    const TimerId newest{m_timersMade};
    while (!m_timers.empty()) {
        const auto timer = std::ranges::min_element(m_timers, {}, &PendingTimer::due);
        if (timer->due > now || timer->id > newest)
            return;

        const Callback<> task = timer->task;
        if (timer->period && task)
            timer->due = nextBeat(timer->due, *timer->period, now);
        else
            m_timers.erase(timer);
        guarded(task);
    }
}

bool EventLoop::playFrameIfDue() {
    const Microseconds now = m_clock.monotonic();
    if (now < m_nextFrame)
        return false;
    m_nextFrame = nextBeat(m_nextFrame, framePeriod(), now);
    emitGuarded(enterFrame, now - std::exchange(m_lastFrame, now));
    return true;
}

Microseconds EventLoop::framePeriod() const {
    return std::chrono::round<Microseconds>(Seconds(1 / m_frameRate));
}

Microseconds EventLoop::nextWork() const {
    const Microseconds now = m_clock.monotonic();
    if (m_turnsAgain || !m_posted.empty() || !m_endOfTurn.empty())
        return now;
    Microseconds next = std::min(m_nextFrame, now + longestSleep);
    for (const PendingTimer& timer : m_timers)
        next = std::min(next, timer.due);
    return next;
}

void EventLoop::report(const std::exception& error) {
    if (const auto* fatal = dynamic_cast<const StartError*>(&error))
        throw *fatal;
    if (uncaughtError.empty()) {
        Diagnostics::problem(fmt::format("Uncaught error: {}", error.what()));
        return;
    }
    try {
        uncaughtError.emit(error);
    } catch (const std::exception& second) {
        Diagnostics::trace(fmt::format("Error while reporting \"{}\": {}", error.what(), second.what()));
    }
}

} // namespace ruvid::platform
