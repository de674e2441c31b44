#include "widgets/parts/CountDown.hpp"

#include "ui/clocks/TimerManager.hpp"

#include <utility>

namespace ruvid::widgets {

void CountDown::start(const ui::ClockId& id, std::int64_t seconds, Tick onTick, const Callback<>& onEnd) {
    stop();
    TimerManager::removeClock(id);
    const auto clock = TimerManager::addClock(id, static_cast<double>(seconds));
    m_clock = clock;
    m_onTick = std::move(onTick);
    clock->registCallBack(onEnd, {this, &CountDown::tick});
}

void CountDown::stop() {
    const auto clock = std::exchange(m_clock, {}).lock();
    if (!clock)
        return;
    clock->dispose();
    if (TimerManager::getClock(clock->id()) == clock)
        TimerManager::removeClock(clock->id());
}

void CountDown::tick() const {
    // A tick comes a frame after the full second, so cutting the fraction off would skip a number.
    const std::chrono::duration<double, std::milli> left(m_clock.lock()->leftTime());
    m_onTick(std::chrono::round<std::chrono::seconds>(left).count());
}

} // namespace ruvid::widgets
