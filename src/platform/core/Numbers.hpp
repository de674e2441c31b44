#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace ruvid::platform {

/// Drops the fraction and saturates at the ends of the range. Not-a-number gives 0.
template <typename Number>
requires std::integral<Number> || std::floating_point<Number>
constexpr std::int32_t toInt32(Number number) {
    using Limits = std::numeric_limits<std::int32_t>;
    const auto value = static_cast<double>(number);
    if (std::isnan(value))
        return 0;
    return static_cast<std::int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace ruvid::platform

namespace ruvid {
using platform::toInt32;
}
