#include "widgets/parts/CountDown.hpp"

#include "framework/text/StringUtils.hpp"
#include "ui/clocks/TimerManager.hpp"

#include <cmath>
#include <utility>

namespace ruvid::widgets {

namespace {

/// The wall clock is read in whole seconds, and so never quite agrees with the frames.
constexpr std::int64_t toleratedLag = 2;

} // namespace

void CountDown::start(const ui::ClockId& id, std::int64_t seconds, Tick onTick, const Callback<>& onEnd) {
    stop();
    TimerManager::removeClock(id);
    const auto clock = TimerManager::addClock(id, static_cast<double>(seconds));
    m_clock = clock;
    m_end = StringUtils::getUtcTimes() + seconds;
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
    const auto clock = m_clock.lock();
    const double due = std::max(static_cast<double>(m_end - StringUtils::getUtcTimes()), 0.0);
    if (clock->leftTime() / 1000 > due + toleratedLag)
        clock->start(std::max(due, 1.0));

    // A tick comes a frame after the full second, so cutting the fraction off would skip a number.
    m_onTick(std::llround(clock->leftTime() / 1000));
}

} // namespace ruvid::widgets
