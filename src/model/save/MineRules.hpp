#pragma once

#include "model/records/MineState.hpp"

#include <optional>
#include <string_view>

namespace ruvid::model {

/// The one rule for a mine's record that comes from outside the game, from the save as from the archive: its
/// levels can be reached, and it has no more shafts than the tables have rows for. A save that breaks it
/// is unreadable, and an archive that breaks it is refused.
///
/// The save is read before the tables are installed, so until then only the levels are looked at. Gives
/// what is wrong, or nothing.
[[nodiscard]] std::optional<std::string_view> whyUnplayable(const MineState& mine);

} // namespace ruvid::model
