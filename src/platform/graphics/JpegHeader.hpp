#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/graphics/Geometry.hpp"

namespace ruvid::platform {

/// What a JPEG's headers say, as libjpeg reads them: the very library that decodes the pixels then, so that a
/// frame header it skips, or one that it finds where a walk of the segments would not, cannot size the
/// picture otherwise than checked.
struct JpegHeader {
    Size size;
    /// Where the compressed pixels begin.
    std::size_t scanStart = 0;

    /// Throws `PictureError` when the headers cannot be read.
    [[nodiscard]] static JpegHeader read(ByteView jpeg);
};

} // namespace ruvid::platform
