#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/graphics/Geometry.hpp"

#include <cstddef>

namespace ruvid::platform {

/// The bound of every picture file from outside, whatever sent it: a server, a hot update or an address. None
/// is larger than a phone's screen (`PhoneScreen`), either way up, the largest that the game honestly shows:
/// its atlases' pages are at most 2048 square, its boot picture 1080 by 1920 and the house ad's 720 by 1280,
/// in files of at most 1.5 MB.
///
/// Measured in the release build, under a load of 10 on 15 cores, a picture of noise at the bound is
/// measured in 5 to 9 ms as a PNG and 1 to 2 ms as a JPEG or a GIF; decoded beside the loop, it is on the
/// GPU 60 to 200 ms after it arrived; its upload takes 2 to 3 ms whole, and 0.2 ms for the share of a turn.
class ScreenPicture {
public:
    /// The longest file of a picture at that bound, in any of its kinds: a PNG of noise with an alpha is
    /// 18.5 MB, a JPEG of it at full quality and resolution 13.4 MB, a GIF 6.2 MB. A longer file is refused
    /// unread, since measuring a PNG reads the checksum of its every chunk on the loop.
    static constexpr std::size_t largestFile = std::size_t{20} << 20;

    /// The size of the picture in `file`, from its headers. Throws `PictureError` where the file is not
    /// whole, or the picture is larger than a phone's screen.
    [[nodiscard]] static Size measure(ByteView file);
};

} // namespace ruvid::platform
