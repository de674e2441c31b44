#pragma once

#include "model/world/FieldRow.hpp"
#include "model/world/FishRow.hpp"
#include "platform/core/Callback.hpp"
#include "ui/files/Xml.hpp"

#include <vector>

namespace ruvid::model {

/// Reads the layout of a mine scene. There is no game without one, so a failure ends the start.
void loadFieldRows(const std::string& sceneNumber, Callback<void(std::vector<FieldRow>)> onLoaded);

/// Reads the decorations. The game can do without, so a failure is logged and gives none.
void loadFishRows(Callback<void(std::vector<FishRow>)> onLoaded);

/// The rows of a layout or of a decorations file, as the loaders read them: none for a file that is no such
/// one.
[[nodiscard]] std::vector<FieldRow> fieldRowsOf(const ui::XmlPtr& xml);
[[nodiscard]] std::vector<FishRow> fishRowsOf(const ui::XmlPtr& xml);

} // namespace ruvid::model
