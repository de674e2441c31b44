#pragma once

#include <nlohmann/json.hpp>

namespace ruvid::ui {

/// A parsed JSON file. It has a type of its own so that the asset headers need not include the JSON library.
struct JsonAsset {
    nlohmann::json value;
};

} // namespace ruvid::ui
