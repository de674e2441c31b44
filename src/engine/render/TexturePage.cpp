/*
 * Brings one picture from its source, a file or pixels, into GPU textures at up to three sizes.
 * Level 0 of a file is decoded either in bands beside the loop, through `reload`, or on the spot
 * in `upload`; smaller levels are halved from larger ones on the GPU, or else filled from the
 * source. While `m_decoding` is set, level 0 may be incomplete, so it is finished before that
 * level is drawn or halved.
 */
#include "engine/render/TexturePage.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/core/EventLoop.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/graphics/AppWindow.hpp"
#include "platform/graphics/BandDecoder.hpp"
#include "platform/graphics/Gpu.hpp"
#include "platform/graphics/ScreenPicture.hpp"

namespace ruvid::engine {

namespace {

/// Few enough to stay in the processor's cache on their way to the GPU, and a whole number at every level.
constexpr int rowsPerBand = 32;

// Bands start at multiples of 32, so halving `top` loses nothing: the band at row 96 goes to row
// 48 of level 1 and row 24 of level 2.
void writeBand(platform::GpuTexture& texture, const Bitmap& band, int top, int level) {
    if (level == 0)
        texture.write(band.pixels(), top);
    else
        writeBand(texture, band.halved(), top / 2, level - 1);
}

} // namespace

TexturePage::TexturePage(ByteView file, std::string id)
    : m_id(std::move(id)),
      m_size(platform::ScreenPicture::measure(file)),
      m_file(std::make_shared<const Bytes>(file.begin(), file.end())) {}

// The size is declared before the file, so it is measured before the bytes are moved away.
TexturePage::TexturePage(Bytes&& file, std::string id)
    : m_id(std::move(id)),
      m_size(platform::ScreenPicture::measure(file)),
      m_file(std::make_shared<const Bytes>(std::move(file))) {}

TexturePage::TexturePage(Bitmap bitmap, std::string id)
    : m_id(std::move(id)), m_size(bitmap.size()), m_bitmap(std::move(bitmap)) {}

// Defined here because the header only declares the GPU and decoder types, which must be complete
// to be deleted.
TexturePage::~TexturePage() = default;

Bitmap& TexturePage::edit(const Rect& area) {
    // One rectangle grows around all edits since level 0 was last uploaded. It is clipped to the
    // page because `upload` cuts rows out of the bitmap by it.
    m_changed = (m_changed.isEmpty() ? area : m_changed.united(area)).intersection(Rect(m_size));
    m_edited = true;
    return m_bitmap;
}

void TexturePage::unload() {
    // Must come before the textures go, as the decoder's bands are written through the first of
    // them.
    stopDecoding();
    // Whoever waits for it shows it all the same, and the frame that draws it brings it back.
    announceReady();
    m_decodedAhead.reset();
    m_gpuTextures = {};
}

void TexturePage::decodeAhead() {
    if (m_file && !m_decodedAhead && !isOnGpu())
        m_decodedAhead = std::make_unique<platform::BandDecoder>(m_file, platform::BandDecoder::wholePicture);
}

void TexturePage::reload() {
    auto& window = platform::AppWindow::instance();
    if (!window.isOpen())
        return;
    const auto& texture = m_gpuTextures.front();
    // Only a file with no picture decoded ahead goes to the worker. Otherwise `upload` does the
    // work at once, but not while `m_decoding` is set, as it would hold up the loop to finish it.
    if (m_file && !m_decodedAhead && (!texture || texture->isLost()))
        startDecoding(window.gpu());
    else if (!m_decoding)
        upload(window.gpu());
}

void TexturePage::uploadAhead(Callback<> onReady) {
    reload();
    m_onReady.push_back(std::move(onReady));
    // A decoding under way announces its own end. In the other cases nothing further would, so it
    // is done here.
    if (!m_decoding || m_decoding->isDone())
        announceReady();
}

void TexturePage::announceReady() {
    // The list is emptied before anything is posted, so each callback is heard once.
    for (Callback<>& onReady : std::exchange(m_onReady, {}))
        platform::EventLoop::instance().post(std::move(onReady));
}

void TexturePage::startDecoding(platform::Gpu& gpu) {
    // The old decoding writes to whichever texture is in front, so it has to end before a new one
    // takes that place.
    stopDecoding();
    m_gpuTextures.front() =
        std::make_unique<platform::GpuTexture>(gpu, toInt32(m_size.width), toInt32(m_size.height));
    // The texture of a lost context takes nothing more; the page is decoded again once it is back.
    const auto write = [this](const Bitmap& band, int top) {
        if (platform::GpuTexture& texture = *m_gpuTextures.front(); !texture.isLost())
            texture.write(band.pixels(), top);
    };
    m_decoding = std::make_unique<platform::PolledBands>(
        m_file, rowsPerBand, write,
        [this, write](const platform::PictureError& error) {
            report(error);
            // Covers the bands that were written before the file failed.
            write(Bitmap(toInt32(m_size.width), toInt32(m_size.height)), 0);
        },
        [this] { announceReady(); });
}

void TexturePage::finishDecoding() {
    // Taken out first, so that the page no longer counts as decoding. If the context was lost, the
    // remaining bands are dropped.
    if (const auto decoding = std::exchange(m_decoding, nullptr);
        decoding && !m_gpuTextures.front()->isLost())
        decoding->finish();
}

void TexturePage::stopDecoding() {
    m_decoding.reset();
}

bool TexturePage::restore(Callback<> onBack) {
    // A page that was never uploaded, or was unloaded, has no texture and is left alone; `onBack`
    // is then not called.
    if (const auto& texture = m_gpuTextures.front(); !texture || !texture->isLost())
        return false;
    m_comingBack = m_file != nullptr;
    uploadAhead(std::move(onBack));
    return true;
}

bool TexturePage::comesBack(platform::Gpu& gpu) {
    // Decoded whole, the game's largest page held the frame that brought it back 41 to 60 ms, and one at the
    // bound of a picture from outside 137 to 151 ms; a share a turn, no turn takes over 12 and 27 ms.
    if (const auto& texture = m_gpuTextures.front();
        m_file && !m_decodedAhead && texture && texture->isLost()) {
        startDecoding(gpu);
        m_comingBack = true;
    }
    // The mark lasts only while the decoding runs. A page that `reload` decodes for the first time
    // does not have it, so `upload` finishes that one on the spot instead of returning null.
    m_comingBack = m_comingBack && m_decoding && !m_decoding->isDone();
    return m_comingBack;
}

bool TexturePage::isOnGpu() const {
    // Level 0 counts as soon as its texture exists, even while its bands are still arriving.
    return std::ranges::any_of(m_gpuTextures,
                               [](const auto& texture) { return texture && !texture->isLost(); });
}

platform::GpuTexture* TexturePage::upload(platform::Gpu& gpu, int level) {
    if (comesBack(gpu))
        return nullptr;
    auto& texture = m_gpuTextures.at(level);
    if (level == 0)
        finishDecoding();
    if (!texture || texture->isLost()) {
        texture = makeLevel(gpu, level);
        // Level 0 has nothing larger to be halved from, so it is filled from the source.
        if (!halveOnGpu(gpu, *texture, level))
            fill(*texture, level);
    } else if (level == 0 && !m_changed.isEmpty()) {
        // Whole rows are sent, however narrow the change: one from y 10 to 14.5 sends the five
        // rows 10 to 14.
        const int top = toInt32(m_changed.y);
        const int rows = toInt32(std::ceil(m_changed.bottom())) - top;
        texture->write(m_bitmap.pixels().subspan(top * m_bitmap.width(), rows * m_bitmap.width()), top);
    }
    // A new level 0 was filled with the changes included, so both paths may forget them. Making a
    // smaller level leaves them waiting for level 0.
    if (level == 0)
        m_changed = {};
    return texture.get();
}

std::unique_ptr<platform::GpuTexture> TexturePage::makeLevel(platform::Gpu& gpu, int level) const {
    // Rounded up, so that an odd edge keeps its pixel: a width of 101 gives 51 at level 1 and 26
    // at level 2.
    const auto side = [level](double length) { return toInt32(std::ceil(length / (1 << level))); };
    return std::make_unique<platform::GpuTexture>(gpu, side(m_size.width), side(m_size.height));
}

bool TexturePage::halveOnGpu(platform::Gpu& gpu, const platform::GpuTexture& texture, int level) {
    if (level == 0)
        return false;
    // Halving an incomplete level 0 would leave the missing bands out of the smaller levels.
    finishDecoding();
    // From the nearest larger level there, through any between, which are kept for later.
    const auto isThere = [this](int larger) {
        const auto& source = m_gpuTextures.at(larger);
        return source && !source->isLost();
    };
    // For level 2 with only level 0 there, the search ends at 0, and the loop below makes level 1
    // first. With level 1 there, the loop has nothing to do.
    int larger = level - 1;
    while (larger >= 0 && !isThere(larger))
        --larger;
    if (larger < 0)
        return false;
    for (int step = larger + 1; step < level; ++step) {
        auto between = makeLevel(gpu, step);
        // A level is stored only once it is halved, so a failed one is never taken as a source
        // later.
        if (!gpu.halve(*m_gpuTextures.at(step - 1), *between))
            return false;
        m_gpuTextures.at(step) = std::move(between);
    }
    return gpu.halve(*m_gpuTextures.at(level - 1), texture);
}

void TexturePage::fill(platform::GpuTexture& texture, int level) {
    const auto write = [&](const Bitmap& band, int top) { writeBand(texture, band, top, level); };
    if (!m_file)
        return write(m_bitmap, 0);
    try {
        // The picture decoded ahead serves once; after that the page is decoded from its file
        // again.
        if (const auto ahead = std::exchange(m_decodedAhead, nullptr))
            write(ahead->takePicture(), 0);
        else
            // A worker inflates while this thread uploads.
            platform::BandDecoder(m_file, rowsPerBand).takeAll(write);
    } catch (const platform::PictureError& error) {
        report(error);
        // The failure ends here: the texture stays, clear, so later frames do not try the file
        // again.
        write(Bitmap(toInt32(m_size.width), toInt32(m_size.height)), 0);
    }
}

Bitmap TexturePage::decode() const {
    try {
        return m_file ? Bitmap::decode(*m_file) : m_bitmap;
    } catch (const platform::PictureError& error) {
        report(error);
        // A failed file gives a single pixel, so the result need not measure `size()`.
        return {1, 1};
    }
}

void TexturePage::report(const platform::PictureError& error) const {
    platform::Diagnostics::problem(error.about(m_id));
}

} // namespace ruvid::engine
