#pragma once

#include "model/records/MineInfoVO.hpp"

#include <optional>
#include <string_view>

namespace ruvid::model {

/// Whether an amount of cash, ore or income, or a price, can stand in the save or in the archive: play never
/// takes one below zero. The wallet, the managers and the mines keep this rule alike.
[[nodiscard]] bool isPossibleAmount(const BigDecimal& amount);

/// The one rule for a mine's record that comes from outside the game, from the save as from the archive: its
/// levels can be reached, every amount in it is possible, and it has no more shafts than the tables have
/// rows for. A save that breaks it is unreadable, and an archive that breaks it is refused.
///
/// The save is read before the tables are installed, so until then the shafts are not counted. Gives what
/// is wrong, or nothing.
[[nodiscard]] std::optional<std::string_view> whyUnplayable(const MineInfoVO& mine);

} // namespace ruvid::model
