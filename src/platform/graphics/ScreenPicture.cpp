/*
 * Checks the length of a picture's file before measuring it, and then its size against
 * `PhoneScreen`.
 */
#include "platform/graphics/ScreenPicture.hpp"

#include "platform/graphics/Bitmap.hpp"
#include "platform/graphics/PhoneScreen.hpp"

#include <fmt/format.h>

namespace ruvid::platform {

Size ScreenPicture::measure(ByteView file) {
    if (file.size() > largestFile)
        throw PictureError(fmt::format("a picture's file cannot be longer than {} bytes", largestFile));
    const Size size = Bitmap::measure(file);
    // A square of 2200 has sides short enough, yet fails: its 4,840,000 pixels exceed 4,608,000.
    if (!PhoneScreen::holds(size))
        throw PictureError(fmt::format("a picture cannot be {} by {}, larger than a phone's screen",
                                       size.width, size.height));
    return size;
}

} // namespace ruvid::platform
