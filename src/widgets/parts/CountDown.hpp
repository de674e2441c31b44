#pragma once

#include "framework/text/StringUtils.hpp"
#include "ui/clocks/TimerClock.hpp"

namespace ruvid::widgets {

/// One clock of the `TimerManager`, held as a member by a view that shows time running out. Starting it
/// again, or destroying it, ends what it was counting, so a recycled row never hears of its former item.
///
/// What it counts to is a moment of the wall clock, so time that the device has slept through is taken off.
class CountDown : public Owner {
public:
    using Tick = Callback<void(std::int64_t secondsLeft)>;

    CountDown() = default;
    CountDown(const CountDown&) = delete;
    CountDown& operator=(const CountDown&) = delete;
    ~CountDown() override { stop(); }

    /// Calls `onTick` at once and then every second, and `onEnd` when `seconds`, which must be above 0, are
    /// over. The clock is taken away from whoever had one of that id.
    void start(const ui::ClockId& id, std::int64_t seconds, Tick onTick, const Callback<>& onEnd);
    void stop();

private:
    void tick() const;

    std::weak_ptr<TimerClock> m_clock;
    Tick m_onTick;
    PersistentTime m_end = 0;
};

} // namespace ruvid::widgets

namespace ruvid {
using widgets::CountDown;
}
