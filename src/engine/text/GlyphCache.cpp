#include "engine/text/GlyphCache.hpp"

#include "engine/render/TexturePage.hpp"
#include "engine/text/BitmapFonts.hpp"
#include "platform/core/EventLoop.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace ruvid::engine {

namespace {

constexpr int pageSize = 1024;

/// Zooming leaves glyphs of sizes that nobody shows any more. Past this many pages the cache starts afresh.
constexpr std::size_t pageBudget = 2;

/// A glyph longer than this on a side would leave most of a shared page's shelf empty, and has a page of its
/// own.
constexpr int longestSharedGlyph = pageSize / 2;

/// A page of one glyph is no longer than the game's largest atlas pages, which every device that draws those
/// holds, and no larger than a shared page. A glyph larger than that is drawn at the largest size at which
/// it fits, and shown enlarged. Of the fonts that the game carries and of the system's, at 256 px, bold,
/// slanted and grown by a rim of 22 px, 1938 glyphs of their 339 faces are longer than half a page, of 0.18
/// million pixels on average; the largest, a ligature of Noto Nastaliq Urdu Bold of 1434 by 616, fits, and
/// only two are longer than a page may be: U+FDFD of Noto Sans Arabic Bold, 2054 by 280, is drawn at 98% of
/// its size, and a glyph of Cherry Bomb that no character names, 3630 by 221, at 55%.
constexpr int longestOwnPage = 2048;
constexpr std::int64_t mostOwnPagePixels = std::int64_t{pageSize} * pageSize;

/// As `pageBudget`, for the pages of one glyph. U+FDFD of Noto Sans Arabic Bold takes 1.05 million pixels
/// at 256 px with its rim, which is drawn apart: this holds it in nearly four styles at once.
constexpr std::int64_t ownPageBudget = 4 * mostOwnPagePixels;

/// A glyph drawn smaller may still come out a pixel or so larger than its share of the full size.
constexpr double reductionMargin = 0.98;
constexpr int reductionTries = 2;

/// Clear pixels between neighbours, for text that is not drawn pixel on pixel.
constexpr int gap = 1;
constexpr int shelfHeightStep = 4;

/// Colours are not blended in linear light, which would leave thin light strokes on a dark panel too dim.
constexpr double coverageGamma = 0.75;

/// The pixel of each coverage, worked out once: a glyph of a damaged font may cover four million pixels, and
/// working each out takes 100 ms for them, where looking it up takes 6 ms.
const std::array<Pixel, 256>& inkPixels() {
    static const std::array<Pixel, 256> pixels = [] {
        std::array<Pixel, 256> table;
        for (std::size_t ink = 0; ink < table.size(); ++ink)
            table[ink] = Pixel::of(0xFFFFFF, std::pow(static_cast<double>(ink) / 255.0, coverageGamma));
        return table;
    }();
    return pixels;
}

GlyphPicture rasterize(const BitmapFont* font, std::uint32_t glyph, const platform::GlyphRaster& raster) {
    return font->rasterize(glyph, raster.size, raster.shift);
}

GlyphPicture rasterize(const platform::FontFace* face, std::uint32_t glyph,
                       const platform::GlyphRaster& raster) {
    const platform::GlyphMask mask = face->rasterize(glyph, raster);
    GlyphPicture picture{Bitmap(mask.width, mask.height), mask.left, mask.top};
    std::ranges::transform(mask.coverage, picture.bitmap.pixels().begin(),
                           [&pixels = inkPixels()](std::uint8_t ink) { return pixels[ink]; });
    return picture;
}

/// The share of its size at which a glyph of `size` pixels fits a page of its own; 1 or more if it does.
double fittingShare(Size size) {
    const double longest = std::max(size.width, size.height);
    const double pixels = size.width * size.height;
    return std::min(longestOwnPage / longest, std::sqrt(static_cast<double>(mostOwnPagePixels) / pixels));
}

platform::GlyphRaster reduced(platform::GlyphRaster raster, double share) {
    raster.size *= share;
    raster.shift *= share;
    raster.spread *= share;
    return raster;
}

/// A glyph's picture, the share of the asked size at which it is drawn, and the pixels drawn on the way.
struct DrawnGlyph {
    GlyphPicture picture;
    double share = 1;
    std::int64_t work = 0;

    void draw(GlyphPicture drawing) {
        picture = std::move(drawing);
        work += picture.bitmap.width() * std::int64_t{picture.bitmap.height()};
    }
};

template <typename Font>
DrawnGlyph drawToFit(const Font* font, std::uint32_t glyph, const platform::GlyphRaster& raster) {
    DrawnGlyph drawn;
    drawn.draw(rasterize(font, glyph, raster));
    for (int tries = 0; tries < reductionTries; ++tries) {
        const double share = fittingShare(drawn.picture.bitmap.size());
        if (share >= 1)
            return drawn;
        drawn.share *= share * reductionMargin;
        drawn.draw(rasterize(font, glyph, reduced(raster, drawn.share)));
    }
    if (fittingShare(drawn.picture.bitmap.size()) < 1)
        drawn.picture = {};
    return drawn;
}

} // namespace

GlyphCache::GlyphCache() {
    platform::EventLoop::instance().poll.connect({this, &GlyphCache::startTurn});
}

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
    Key key{source, glyph, raster};
    if (const auto found = m_entries.find(key); found != m_entries.end())
        return found->second;
    if (m_turnPixels >= mostTurnPixels || m_turnTime >= mostTurnTime) {
        static const Entry deferred;
        m_deferred = true;
        return deferred;
    }
    const platform::Clock& clock = platform::Clock::instance();
    const Microseconds start = clock.monotonic();
    DrawnGlyph drawn = std::visit([&](auto* font) { return drawToFit(font, glyph, raster); }, source);
    const Entry& entry =
        m_entries.emplace(std::move(key), store(std::move(drawn.picture), drawn.share)).first->second;
    m_turnPixels += drawn.work;
    m_turnTime += clock.monotonic() - start;
    return entry;
}

std::int64_t GlyphCache::heldPixels() const {
    return static_cast<std::int64_t>(m_pages.size()) * pageSize * pageSize + m_ownPixels;
}

GlyphCache::Entry GlyphCache::store(GlyphPicture picture, double reduction) {
    const Bitmap& glyph = picture.bitmap;
    if (glyph.pixels().empty())
        return {};
    if (std::max(glyph.width(), glyph.height()) > longestSharedGlyph)
        return storeAlone(std::move(picture), reduction);

    const Rect region(reserve(glyph.width() + gap, glyph.height() + gap), glyph.size());
    TexturePage& page = *m_pages.back();
    Bitmap& pixels = page.edit(region);
    for (int y = 0; y < glyph.height(); ++y)
        std::ranges::copy(glyph.row(y),
                          pixels.row(static_cast<int>(region.y) + y).begin() + static_cast<int>(region.x));
    return {&page, region, Point(picture.left, picture.top) / reduction, glyph.size() * (1 / reduction)};
}

GlyphCache::Entry GlyphCache::storeAlone(GlyphPicture picture, double reduction) {
    const Size size = picture.bitmap.size();
    m_ownPixels += picture.bitmap.width() * std::int64_t{picture.bitmap.height()};
    TexturePage& page =
        *m_ownPages.emplace_back(std::make_unique<TexturePage>(std::move(picture.bitmap), "glyphs"));
    if (m_ownPixels > ownPageBudget)
        platform::EventLoop::instance().atEndOfTurn({this, &GlyphCache::clear});
    return {&page, Rect(size), Point(picture.left, picture.top) / reduction, size * (1 / reduction)};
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

void GlyphCache::startTurn() {
    m_turnPixels = 0;
    m_turnTime = {};
    // The texts that were drawn without some of their glyphs are drawn again, and ask for them.
    if (std::exchange(m_deferred, false))
        ++m_generation;
}

void GlyphCache::clear() {
    m_entries.clear();
    m_pages.clear();
    m_shelves.clear();
    m_ownPages.clear();
    m_ownPixels = 0;
    ++m_generation;
}

} // namespace ruvid::engine
