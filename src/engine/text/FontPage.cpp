#include "engine/text/FontPage.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/graphics/BandDecoder.hpp"

#include <fmt/format.h>

namespace ruvid::engine {

namespace {

/// Small, so that a decoding that is called off ends soon.
constexpr int rowsPerBand = 32;

/// How often the loop looks for decoded bands, so that the worker seldom waits for it.
constexpr Milliseconds decodedBandsPolled = 1ms;

} // namespace

FontPage::FontPage(Bitmap pixels) : m_size(pixels.size()), m_pixels(std::move(pixels)) {}

FontPage::FontPage(ByteView file, std::string id)
    : m_id(std::move(id)),
      m_size(Bitmap::measure(file)),
      m_pixels(toInt32(m_size.width), toInt32(m_size.height)),
      m_decoding(std::make_unique<platform::BandDecoder>(
          std::make_shared<const Bytes>(file.begin(), file.end()), rowsPerBand)),
      m_decodingTimer(platform::EventLoop::instance().setInterval(decodedBandsPolled,
                                                                  {this, [this] { takeDecoded(false); }})) {}

// A timer of a page that has gone is dropped by the loop.
FontPage::~FontPage() = default;

const Bitmap& FontPage::pixels() {
    if (m_decoding)
        takeDecoded(true);
    return m_pixels;
}

void FontPage::takeDecoded(bool wait) {
    const auto write = [this](const Bitmap& band, int top) {
        std::ranges::copy(
            band.pixels(),
            m_pixels.pixels().subspan(static_cast<std::size_t>(top) * m_pixels.width()).begin());
    };
    try {
        if (wait)
            m_decoding->takeAll(write);
        else if (!m_decoding->takeReady(write))
            return;
    } catch (const platform::PictureError& error) {
        platform::Diagnostics::problem(fmt::format("Cannot decode the picture {}: {}", m_id, error.what()));
        m_pixels = Bitmap(toInt32(m_size.width), toInt32(m_size.height));
    }
    m_decoding.reset();
    platform::EventLoop::instance().clearTimer(std::exchange(m_decodingTimer, {}));
}

} // namespace ruvid::engine
