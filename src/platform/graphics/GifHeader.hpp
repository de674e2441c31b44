#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/graphics/Geometry.hpp"

#include <vector>

namespace ruvid::platform {

/// The sizes that a GIF claims. Its decoder makes a picture as large as the first image it comes to, however
/// small the logical screen, and past an image it cannot begin it looks for the next one byte by byte, in
/// whatever follows. So every block is walked, and a file whose blocks do not follow one another as the
/// format lays them out is refused: then no image can hide where the decoder would find it.
struct GifHeader {
    /// The logical screen, then every image. Throws `PictureError`.
    [[nodiscard]] static std::vector<Size> sizes(ByteView gif);
};

} // namespace ruvid::platform
