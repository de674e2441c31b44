#pragma once

#include "model/records/MineState.hpp"

#include <optional>

namespace ruvid::windows {

/// How many levels one purchase buys, in the order of the selector's options.
enum class UpgradeStep { One, Ten, Fifty, Max };

/// What a step would cost and bring a station of the shown mine, as things stand.
struct UpgradeOffer {
    UpgradeOffer(StationId station, UpgradeStep step);

    /// 0 for a station at its cap.
    [[nodiscard]] int levelsGained() const { return nextLevel - level; }

    /// In the last band the milestone lies behind, and is not crossed again.
    [[nodiscard]] bool earnsBonus() const { return level < milestone && nextLevel >= milestone; }

    /// Raises the level, pays the bonus and takes the price; or nothing, when the cash is short. The caller
    /// sees to the save.
    [[nodiscard]] bool buy() const;

    StationId station;
    int level;
    int nextLevel;
    /// The level at which the next band begins.
    int milestone;
    /// None when the tables lack the station.
    std::optional<BigDecimal> price;
    bool isDiscounted;
    /// The super cash of the band that the step ends in.
    BigDecimal bonus;
};

} // namespace ruvid::windows
