#pragma once

#include "model/world/FieldRow.hpp"
#include "model/world/FishRow.hpp"
#include "platform/core/Callback.hpp"
#include "ui/files/Xml.hpp"

#include <cstddef>
#include <vector>

namespace ruvid::model {

/// The most bytes that a layout or the decorations may hold; a longer file is refused as a damaged one is.
/// The shipped decorations, the longer of the two, are 2,200 bytes of 15 rows and read in 0.05 ms in the
/// release build, the layout's 863 bytes of nine rows in 0.02 ms. A file of this length reads there in at
/// most 0.7 ms, whatever its rows: the shipped ones over and over, empty ones, or ones of forty attributes
/// each. Reading takes 25 to 100 microseconds a kilobyte, so that 5.6 MB held the game's thread for 0.3 to
/// 0.7 s.
constexpr std::size_t largestSceneFile = 16 << 10;

/// Reads the layout of a mine scene. There is no game without one, so a failure ends the start.
void loadFieldRows(const std::string& sceneNumber, Callback<void(std::vector<FieldRow>)> onLoaded);

/// Reads the decorations. The game can do without, so a failure is logged and gives none.
void loadFishRows(Callback<void(std::vector<FishRow>)> onLoaded);

/// The rows of a layout or of a decorations file, as the loaders read them: none for a file that is no such
/// one.
[[nodiscard]] std::vector<FieldRow> fieldRowsOf(const ui::XmlPtr& xml);
[[nodiscard]] std::vector<FishRow> fishRowsOf(const ui::XmlPtr& xml);

} // namespace ruvid::model
