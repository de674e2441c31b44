#pragma once

#include "platform/core/Time.hpp"

namespace ruvid::platform {

/// The only source of time. It is the device's, unless another was installed in `SingletonFactory` first.
class Clock {
public:
    static Clock& instance();

    virtual ~Clock() = default;

    /// The time since the application started. It never goes back.
    [[nodiscard]] virtual Microseconds monotonic() const = 0;

    /// The date and time, which the player can set as they please.
    [[nodiscard]] virtual WallTime wall() const = 0;

    /// How far local time is ahead of UTC at `moment`, daylight saving included.
    [[nodiscard]] virtual std::chrono::minutes utcOffset(WallTime moment) const = 0;

    /// Returns once the monotonic time has reached `moment`.
    virtual void sleepUntil(Microseconds moment) = 0;

    /// The monotonic time in whole milliseconds.
    [[nodiscard]] Milliseconds uptime() const { return std::chrono::floor<Milliseconds>(monotonic()); }

    /// What a clock on the player's wall shows.
    [[nodiscard]] std::chrono::local_time<Milliseconds> local() const;
};

} // namespace ruvid::platform
