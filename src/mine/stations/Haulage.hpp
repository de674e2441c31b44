#pragma once

#include "framework/number/BigDecimal.hpp"
#include "platform/core/Time.hpp"

namespace ruvid::mine {

/// What the elevator or a carrier can do at its station's level, before any skill.
struct Haulage {
    /// How long loading or unloading `ore` takes under a skill's `factor`.
    [[nodiscard]] Milliseconds handlingTime(const BigDecimal& ore, double factor = 1) const;

    /// How long it takes to cover `distance` under a skill's `factor`.
    [[nodiscard]] Seconds travelTime(double distance, double factor) const {
        return Seconds(distance / speed / factor);
    }

    BigDecimal capacity;
    double speed = 1;
};

} // namespace ruvid::mine
