#pragma once

#include <nlohmann/json.hpp>

namespace ruvid::ui {

/// A parsed JSON file. It has a type of its own so that the asset headers need not include the JSON library.
struct JsonAsset {
    /// The longest file that is read, on the game's thread; a longer one is refused as a damaged one is. The
    /// game's queues load none, and reading one takes up to 38 ms a megabyte in the release build, in a list
    /// of noughts: 5.6 MB held the thread 175 to 215 ms, and 22 MiB, what a queue takes of a file whose kind
    /// its first bytes tell, 790 to 846 ms.
    static constexpr std::size_t largestFile = std::size_t{256} << 10;

    nlohmann::json value;
};

} // namespace ruvid::ui
