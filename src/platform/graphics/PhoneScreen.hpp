#pragma once

#include "platform/graphics/Geometry.hpp"

#include <cstdint>

namespace ruvid::platform {

/// What the largest screens of phones show: 1440 by 3200 pixels (6.8 inches). A picture or a video from
/// outside that fills the screen has no use for more pixels than that, either way up; one of that size is
/// 18 MB in the colours of a `Bitmap`.
struct PhoneScreen {
    static constexpr int longestSide = 3200;
    static constexpr std::int64_t mostPixels = std::int64_t{1440} * longestSide;

    [[nodiscard]] static constexpr bool holds(Size picture) {
        return picture.width <= longestSide && picture.height <= longestSide &&
               picture.width * picture.height <= static_cast<double>(mostPixels);
    }
};

} // namespace ruvid::platform
