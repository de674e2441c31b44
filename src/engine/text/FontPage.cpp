/*
 * Holds a font's pixels in memory, from a bitmap or from a file that is decoded in bands after
 * construction. The size is known at once, while `pixels` waits for whatever is still to be
 * decoded.
 */
#include "engine/text/FontPage.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/graphics/BandDecoder.hpp"
#include "platform/graphics/ScreenPicture.hpp"

namespace ruvid::engine {

namespace {

/// Small, so that a decoding that is called off ends soon.
constexpr int rowsPerBand = 32;

} // namespace

FontPage::FontPage(Bitmap pixels) : m_size(pixels.size()), m_pixels(std::move(pixels)) {}

FontPage::FontPage(ByteView file, std::string id)
    : m_id(std::move(id)),
      m_size(platform::ScreenPicture::measure(file)),
      m_pixels(toInt32(m_size.width), toInt32(m_size.height)),
      m_decoding(std::make_unique<platform::PolledBands>(
          std::make_shared<const Bytes>(file.begin(), file.end()), rowsPerBand,
          [this](const Bitmap& band, int top) { m_pixels.writeRows(band, top); },
          [this](const platform::PictureError& error) {
              platform::Diagnostics::problem(error.about(m_id));
              // A fresh bitmap drops the rows already written, so a failed file shows no
              // half-decoded glyphs.
              m_pixels = Bitmap(toInt32(m_size.width), toInt32(m_size.height));
          })) {}

FontPage::~FontPage() = default;

const Bitmap& FontPage::pixels() {
    // Only the first call can have to wait; later ones find no decoding left.
    if (const auto decoding = std::exchange(m_decoding, nullptr))
        decoding->finish();
    return m_pixels;
}

} // namespace ruvid::engine
