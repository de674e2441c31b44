#pragma once

#include "model/records/ItemVO.hpp"
#include "model/records/ManagerVO.hpp"
#include "model/records/MineInfoVO.hpp"

#include <optional>
#include <string_view>

namespace ruvid::model {

/// Whether an amount of cash, ore or income, or a price, can stand in the save or in the archive: play never
/// takes one below zero. The wallet, the managers, the bag and the mines keep this rule alike, and so do
/// their counts and lengths of time.
[[nodiscard]] bool isPossibleAmount(const BigDecimal& amount);

/// The one rule for a mine's record that comes from outside the game, from the save as from the archive: its
/// levels can be reached, every amount and count in it is possible, and it has no more shafts than the tables
/// have rows for. A save that breaks it is unreadable, and an archive that breaks it is refused.
///
/// The save is read before the tables are installed, so until then the shafts are not counted. Gives what
/// is wrong, or nothing.
[[nodiscard]] std::optional<std::string_view> whyUnplayable(const MineInfoVO& mine);

/// The same rule for the other records of the save, whose amounts and counts are possible or not.
[[nodiscard]] std::optional<std::string_view> whyUnplayable(const ManagerVO& manager);
[[nodiscard]] std::optional<std::string_view> whyUnplayable(const ItemVO& item);

} // namespace ruvid::model
