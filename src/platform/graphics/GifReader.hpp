#pragma once

#include "platform/graphics/Bitmap.hpp"

namespace ruvid::platform {

/// Decodes what the game shows of a GIF: its first image, at that image's own size wherever the file places
/// it, with the colour that a graphic control before it names transparent. giflib reads it record by record
/// and stops there, so that neither the frames behind it nor what a hostile file does to its codes can cost
/// memory.
struct GifReader {
    /// `gif` must have passed `GifHeader::sizes`. Throws `PictureError`.
    [[nodiscard]] static Bitmap decode(ByteView gif);
};

} // namespace ruvid::platform
