#include "engine/text/GlyphCache.hpp"

#include "engine/render/TexturePage.hpp"
#include "engine/text/BitmapFonts.hpp"
#include "platform/core/EventLoop.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ruvid::engine {

namespace {

constexpr int pageSize = 1024;

/// Zooming leaves glyphs of sizes that nobody shows any more. Past this many pages the cache starts afresh.
constexpr std::size_t pageBudget = 2;

/// Clear pixels between neighbours, for text that is not drawn pixel on pixel.
constexpr int gap = 1;
constexpr int shelfHeightStep = 4;

/// Colours are not blended in linear light, which would leave thin light strokes on a dark panel too dim.
constexpr double coverageGamma = 0.75;

GlyphPicture rasterize(const BitmapFont* font, std::uint32_t glyph, const platform::GlyphRaster& raster) {
    return font->rasterize(glyph, raster.size, raster.shift);
}

GlyphPicture rasterize(const platform::FontFace* face, std::uint32_t glyph,
                       const platform::GlyphRaster& raster) {
    const platform::GlyphMask mask = face->rasterize(glyph, raster);
    GlyphPicture picture{Bitmap(mask.width, mask.height), mask.left, mask.top};
    std::ranges::transform(mask.coverage, picture.bitmap.pixels().begin(), [](std::uint8_t ink) {
        return Pixel::of(0xFFFFFF, std::pow(ink / 255.0, coverageGamma));
    });
    return picture;
}

} // namespace

GlyphCache::GlyphCache() = default;

GlyphCache::~GlyphCache() = default;

int GlyphCache::generation() {
    if (const int revision = BitmapFonts::instance().revision(); revision != m_fontRevision) {
        m_fontRevision = revision;
        clear();
    }
    return m_generation;
}

const GlyphCache::Entry& GlyphCache::get(const GlyphSource& source, std::uint32_t glyph,
                                         const platform::GlyphRaster& raster) {
    const auto [entry, isNew] = m_entries.try_emplace({source, glyph, raster});
    if (isNew)
        entry->second = store(std::visit([&](auto* font) { return rasterize(font, glyph, raster); }, source));
    return entry->second;
}

GlyphCache::Entry GlyphCache::store(const GlyphPicture& picture) {
    const Bitmap& glyph = picture.bitmap;
    if (glyph.pixels().empty() || std::max(glyph.width(), glyph.height()) > pageSize / 2)
        return {};

    const Rect region(reserve(glyph.width() + gap, glyph.height() + gap), glyph.size());
    TexturePage& page = *m_pages.back();
    Bitmap& pixels = page.edit(region);
    for (int y = 0; y < glyph.height(); ++y)
        std::ranges::copy(glyph.row(y),
                          pixels.row(static_cast<int>(region.y) + y).begin() + static_cast<int>(region.x));
    return {&page, region, {picture.left, picture.top}};
}

Point GlyphCache::reserve(int width, int height) {
    const int shelfHeight = (height + shelfHeightStep - 1) / shelfHeightStep * shelfHeightStep;
    auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& candidate) {
        return candidate.height == shelfHeight && candidate.used + width <= pageSize;
    });
    if (shelf == m_shelves.end()) {
        const auto freeTop = [this] {
            return m_shelves.empty() ? gap : m_shelves.back().top + m_shelves.back().height;
        };
        if (m_pages.empty() || freeTop() + shelfHeight > pageSize)
            addPage();
        shelf = m_shelves.insert(m_shelves.end(), {freeTop(), shelfHeight, gap});
    }
    return {std::exchange(shelf->used, shelf->used + width), shelf->top};
}

void GlyphCache::addPage() {
    m_pages.push_back(std::make_unique<TexturePage>(Bitmap(pageSize, pageSize), "glyphs"));
    m_shelves.clear();
    // The frame that is being drawn still needs the old pages.
    if (m_pages.size() > pageBudget)
        platform::EventLoop::instance().atEndOfTurn({this, &GlyphCache::clear});
}

void GlyphCache::clear() {
    m_entries.clear();
    m_pages.clear();
    m_shelves.clear();
    ++m_generation;
}

} // namespace ruvid::engine
