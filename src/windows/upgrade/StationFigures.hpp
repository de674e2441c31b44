#pragma once

#include "model/records/MineState.hpp"

namespace ruvid::windows {

/// One line of the upgrade window's account of a station.
struct StationFigure {
    enum class Unit { Count, Cash, CashPerSecond };

    std::string_view labelKey;
    std::string_view icon;
    Unit unit = Unit::Count;
    BigDecimal value;
    /// Whether the running skill raises it.
    bool isBoosted = false;
};

/// The figures that a station of the shown mine would have at `level`, under the skill that runs there now.
/// There are none for a level that the tables lack.
[[nodiscard]] std::vector<StationFigure> stationFigures(StationId station, int level);

} // namespace ruvid::windows
