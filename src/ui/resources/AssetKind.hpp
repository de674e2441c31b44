#pragma once

#include "platform/core/Bytes.hpp"

#include <cstddef>
#include <string>

namespace ruvid::ui {

/// The last segment of an address, without its query: "a%20b.png?version=2" is "a b" and "png".
struct AssetName {
    explicit AssetName(std::string_view address);

    std::string stem;

    /// In lower case; empty when there is none.
    std::string extension;
};

enum class AssetKind { Sound, Picture, CompressedTexture, Json, Xml, Other };

/// Sounds and pictures are known by their extension or, without one, their content type; the rest by their
/// first bytes.
[[nodiscard]] AssetKind kindOf(ByteView data, std::string_view extension, std::string_view contentType = {});

/// The longest file that an item with this extension may be: that of its kind where the extension tells it,
/// else the longest of the kinds that it may turn out to be, from its content type or its first bytes.
[[nodiscard]] std::size_t largestAsset(std::string_view extension);

} // namespace ruvid::ui
