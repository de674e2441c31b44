#include "engine/text/GlyphCache.hpp"

#include "engine/render/TexturePage.hpp"
#include "platform/fixtures/LoopTest.hpp"

#include <algorithm>
#include <filesystem>
#include <set>

namespace ruvid::test {
namespace {

using engine::GlyphCache;
using engine::TexturePage;
using platform::FontFace;
using platform::GlyphRaster;

/// Debian's fonts, which the game falls back on for the characters that its own fonts lack.
const std::filesystem::path systemFonts = "/usr/share/fonts";

/// The game's largest glyphs: 256 px, bold, slanted and grown by the widest rim that it draws.
constexpr GlyphRaster largest{.size = 256, .spread = 22, .bold = true, .italic = true};

/// A damaged font whose "A", "b" and "0" each cover 2.6 to 3.8 million pixels at the game's largest size.
const std::filesystem::path hugeGlyphs = RUVID_SOURCE_DIR "/tests/engine/text/huge-glyphs.ttf";

/// The most that one glyph may take to draw: the font's bound, and two tries at a page's size.
constexpr std::int64_t mostGlyphWork = (4 << 20) + 2 * (1 << 20);

/// Two pages of 1024 square shared by small glyphs, and a third that passes them; four million pixels of
/// large glyphs of their own, and one that passes them. A glyph is white, four bytes a pixel.
constexpr std::int64_t mostHeldPixels = (3 << 20) + (5 << 20);

class GlyphCacheTest : public LoopTest {
protected:
    /// Null when the system lacks the font.
    static std::unique_ptr<FontFace> open(const std::filesystem::path& file) {
        if (!std::filesystem::exists(systemFonts / file))
            return nullptr;
        return FontFace::open(systemFonts / file);
    }

    static std::uint32_t glyphOf(const FontFace& face, char32_t character) {
        return face.shape(std::u32string(1, character), false).at(0).index;
    }

    static bool hasInk(const TexturePage& page, const Rect& region) {
        const Bitmap pixels = page.decode();
        for (int y = static_cast<int>(region.y); y < region.bottom(); ++y)
            for (int x = static_cast<int>(region.x); x < region.right(); ++x)
                if (pixels.pixel(x, y).alpha != 0)
                    return true;
        return false;
    }
};

/// A font, a character of it and how it is drawn.
struct LargeGlyph {
    std::string_view file;
    char32_t character;
    GlyphRaster raster;
};

TEST_F(GlyphCacheTest, AGlyphTooLargeToShareAPageShowsWholeAtTheSizeOfItsPicture) {
    const LargeGlyph cases[] = {
        // 714 by 83: a page of its own.
        {"truetype/noto/NotoSansArabic-Regular.ttf", U'\uFDFD', {.size = 100}},
        // 2054 by 280: drawn a little smaller, and enlarged.
        {"truetype/noto/NotoSansArabic-Bold.ttf", U'\uFDFD', largest},
        // 533 by 209: barely too long to share a page.
        {"truetype/noto/NotoSansArabic-Bold.ttf", U'\uFD17', largest},
        {"truetype/noto/NotoNastaliqUrdu-Bold.ttf", U'\uFDFD', largest},
    };
    for (const auto& [file, character, raster] : cases) {
        const auto face = open(file);
        if (!face)
            continue;
        const std::uint32_t glyph = glyphOf(*face, character);
        const platform::GlyphMask mask = face->rasterize(glyph, raster);
        ASSERT_GT(std::max(mask.width, mask.height), 512) << file;

        const GlyphCache::Entry& entry = GlyphCache::instance().get(face.get(), glyph, raster);
        ASSERT_TRUE(entry.page) << file;
        EXPECT_NEAR(entry.size.width, mask.width, 0.01 * mask.width) << file;
        EXPECT_NEAR(entry.size.height, mask.height, 0.01 * mask.height) << file;
        EXPECT_NEAR(entry.offset.x, mask.left, 0.01 * mask.width) << file;
        EXPECT_NEAR(entry.offset.y, mask.top, 0.01 * mask.height) << file;
        EXPECT_LE(std::max(entry.region.width, entry.region.height), 2048) << file;
        EXPECT_LE(entry.region.width * entry.region.height, 1 << 20) << file;
        EXPECT_TRUE(hasInk(*entry.page, entry.region)) << file;
    }
}

TEST_F(GlyphCacheTest, LargeGlyphsOfEverySizeStartTheCacheAfreshWithinItsBudget) {
    const auto face = open("truetype/noto/NotoSansArabic-Bold.ttf");
    if (!face)
        GTEST_SKIP() << "No Noto Sans Arabic on this system";
    const std::uint32_t glyph = glyphOf(*face, U'\uFDFD');
    GlyphCache& cache = GlyphCache::instance();
    const int generation = cache.generation();
    std::int64_t mostHeld = 0;
    for (int size = 80; size <= 256; size += 2) {
        for (const double spread : {0.0, size / 12.0})
            ASSERT_TRUE(
                cache.get(face.get(), glyph, {.size = static_cast<double>(size), .spread = spread}).page)
                << size;
        mostHeld = std::max(mostHeld, cache.heldPixels());
        // The cache starts afresh between frames.
        loop().turn();
    }
    EXPECT_GT(cache.generation(), generation + 2);
    EXPECT_LE(mostHeld, mostHeldPixels);
}

/// How a damaged font's glyphs are drawn, and how long each drawing takes.
struct SlowGlyphs {
    GlyphRaster raster;
    Microseconds drawing;
};

TEST_F(GlyphCacheTest, ADamagedFontsGlyphsAreDrawnOverSeveralTurnsEachWithinItsShare) {
    const auto face = FontFace::open(hugeGlyphs);
    ASSERT_TRUE(face);
    std::vector<std::uint32_t> glyphs;
    for (const platform::ShapedGlyph& shaped : face->shape(U"Ab0", true))
        glyphs.push_back(shaped.index);

    const SlowGlyphs cases[] = {
        // Millions of pixels each.
        {{.size = 256, .bold = true, .italic = true}, 0ms},
        // Some thousands each, but slow.
        {{.size = 24}, GlyphCache::mostTurnTime * 3 / 5},
    };
    for (const auto& [raster, drawing] : cases) {
        GlyphCache& cache = GlyphCache::instance();
        clock().setTimePerLook(drawing);
        const int generation = cache.generation();
        std::set<std::uint32_t> shown;
        int turns = 0;
        while (shown.size() < glyphs.size()) {
            ASSERT_LT(++turns, 10) << shown.size() << " glyphs shown at " << raster.size;
            loop().turn();
            for (const std::uint32_t glyph : glyphs) {
                const bool hasRoom = cache.turnPixels() < GlyphCache::mostTurnPixels &&
                                     cache.turnTime() < GlyphCache::mostTurnTime;
                const GlyphCache::Entry& entry = cache.get(face.get(), glyph, raster);
                EXPECT_EQ(entry.page != nullptr, hasRoom || shown.contains(glyph))
                    << "glyph " << glyph << " at " << raster.size << " in turn " << turns;
                if (entry.page)
                    shown.insert(glyph);
            }
            EXPECT_LE(cache.turnPixels(), GlyphCache::mostTurnPixels + mostGlyphWork);
            EXPECT_LE(cache.turnTime(), GlyphCache::mostTurnTime + drawing);
        }
        EXPECT_GT(turns, 1) << raster.size;
        // Each turn that left a glyph out had the texts ask again in the next, and the last left none out.
        EXPECT_EQ(cache.generation(), generation + turns - 1) << raster.size;
        loop().turn();
        EXPECT_EQ(cache.generation(), generation + turns - 1) << raster.size;
    }
}

} // namespace
} // namespace ruvid::test
