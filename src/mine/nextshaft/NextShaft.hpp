#pragma once

#include "framework/text/StringUtils.hpp"

#include <optional>

namespace ruvid::protocol {
struct PsCfgMineShaft;
}

namespace ruvid::mine {

/// The shaft that the player can get next. It names one shaft of one life of one mine, so a copy that was
/// taken before an animation or a video tells afterwards whether the deal still stands.
struct NextShaft {
    enum class State { Locked, CountingDown, Ready };

    /// None when the mine has all its shafts.
    [[nodiscard]] static std::optional<NextShaft> current();

    bool operator==(const NextShaft&) const = default;

    /// Whether this is still the next shaft, and in that state.
    [[nodiscard]] bool isStill(State expected) const { return current() == *this && state() == expected; }

    [[nodiscard]] State state() const;

    /// Of the count-down; 0 or less when none runs.
    [[nodiscard]] static std::int64_t secondsLeft();

    int mineId = 0;
    int prestigeLevel = 0;
    const protocol::PsCfgMineShaft* row = nullptr;
};

} // namespace ruvid::mine
