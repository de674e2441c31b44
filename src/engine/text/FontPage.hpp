#pragma once

#include "platform/graphics/Bitmap.hpp"

#include <memory>
#include <string>

namespace ruvid::platform {
class PolledBands;
}

namespace ruvid::engine {

/// The page that a bitmap font's glyphs are cut from. One from a file is decoded beside the loop from the
/// moment it arrives, and is whole before the first glyph is cut.
class FontPage {
public:
    explicit FontPage(Bitmap pixels);

    /// Throws `platform::PictureError` when the file is not whole, or larger than a phone's screen
    /// (`platform::ScreenPicture`).
    FontPage(ByteView file, std::string id);

    ~FontPage();

    [[nodiscard]] Size size() const { return m_size; }

    /// Waits for the rest of the decoding. A page that fails to decode is clear, and reported.
    [[nodiscard]] const Bitmap& pixels();

private:
    std::string m_id;
    Size m_size;
    Bitmap m_pixels;
    std::unique_ptr<platform::PolledBands> m_decoding;
};

} // namespace ruvid::engine
