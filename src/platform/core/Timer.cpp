/*
 * Keeps at most one pending timer of the loop by clearing the old id before it asks for a new one.
 */
#include "platform/core/Timer.hpp"

namespace ruvid::platform {

void Timer::start(Milliseconds delay, Callback<> task) {
    stop();
    m_id = EventLoop::instance().setTimeout(delay, std::move(task));
}

void Timer::repeat(Milliseconds period, Callback<> task) {
    stop();
    m_id = EventLoop::instance().setInterval(period, std::move(task));
}

void Timer::stop() {
    // Asking with find does not make a new loop once the old one is destroyed. The id is reset, so
    // a second stop matches no timer.
    if (auto* loop = SingletonFactory::find<EventLoop>())
        loop->clearTimer(std::exchange(m_id, {}));
}

bool Timer::isRunning() const {
    return EventLoop::instance().isPending(m_id);
}

} // namespace ruvid::platform
