#pragma once

#include "model/records/MineState.hpp"
#include "protocol/tables/MineRows.hpp"

#include <vector>

namespace ruvid::world {

using protocol::PsCfgMine;

/// What a mine is to the player.
enum class CityState {
    /// Owned, and being played.
    STATE_CURRENT,
    /// Owned, and working on its own.
    STATE_OPENED,
    /// The one that can be bought now.
    STATE_WILLOPENED,
    /// Not for sale yet.
    STATE_CLOSED,
};

/// The mines of the world map: which of them the player has, what they earn meanwhile, and buying the next.
namespace Mines {

struct Standing {
    const PsCfgMine* mine;
    CityState state;
};

/// Every enabled mine, in the order of the table. Only the row right after the last owned one is for sale.
[[nodiscard]] std::vector<Standing> standings();

/// The enabled mines that the player owns, in the order of the table.
[[nodiscard]] std::vector<const PsCfgMine*> owned();

[[nodiscard]] bool isCurrent(int mineId);

/// An owned mine as it is now, also between saves; null for any other.
[[nodiscard]] const model::MineState* stateOf(int mineId);

/// What a mine has earned since it was last collected. Never less than nothing, whatever the clock says.
[[nodiscard]] BigDecimal idleEarnings(const model::MineState& mine, double multiplier = 1);

[[nodiscard]] BigDecimal price(const PsCfgMine& mine);

/// Pays for the mine and opens it. False, with nothing changed, when the cash is short.
[[nodiscard]] bool unlock(const PsCfgMine& mine);

} // namespace Mines

} // namespace ruvid::world
