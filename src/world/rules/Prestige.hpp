#pragma once

#include "world/rules/Mines.hpp"

namespace ruvid::world {

using protocol::PsCfgMinePrestige;

/// An owned mine's prestige level and the step to the next: the mine starts over, for a greater income factor
/// and some super cash.
struct Prestige {
    /// For the level that the mine is on now.
    [[nodiscard]] static Prestige of(const PsCfgMine& mine);

    /// False at the last level, and once the mine has left the level that this was made for.
    [[nodiscard]] bool isOnOffer() const;

    /// These three need a step that is on offer.
    [[nodiscard]] BigDecimal price() const { return toDecimal(next->unlockPropNumber); }
    [[nodiscard]] BigDecimal bonus() const { return toDecimal(next->bonusPropNumber); }

    /// Pays, grants the bonus, resets the mine and enters it. False, with nothing changed, when the cash is
    /// short.
    [[nodiscard]] bool take() const;

    const PsCfgMine* mine = nullptr;
    /// Null when the table lacks the level.
    const PsCfgMinePrestige* prest = nullptr;
    /// Null at the last level.
    const PsCfgMinePrestige* next = nullptr;
};

/// "1.5X".
[[nodiscard]] std::string factorText(const PsCfgMinePrestige& level);

} // namespace ruvid::world
