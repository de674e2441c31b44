#pragma once

/// The ids of the count-down clocks that more than one module knows.
namespace ruvid::config::ClockType {

inline constexpr int CLOCK_AD_LEFT_TIME = 1;

} // namespace ruvid::config::ClockType

namespace ruvid {
namespace ClockType = config::ClockType;
}
