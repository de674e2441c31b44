#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/graphics/Geometry.hpp"

#include <vector>

namespace ruvid::platform {

/// The sizes that a GIF claims, read from its blocks alone. Every block is walked, and a file whose blocks do
/// not follow one another as the format lays them out, or that holds no image, is refused: what passes can be
/// measured without decoding it, and its decoder finds the very images whose sizes were checked.
struct GifHeader {
    /// The logical screen, then every image. Throws `PictureError`.
    [[nodiscard]] static std::vector<Size> sizes(ByteView gif);
};

} // namespace ruvid::platform
