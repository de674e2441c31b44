#include "platform/text/FontFace.hpp"

#include "platform/fixtures/ProcessorTime.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace ruvid::test {
namespace {

using platform::FontFace;
using platform::GlyphMask;
using platform::GlyphRaster;

/// Where Debian's Noto fonts lie, which the game falls back on for the characters that its own fonts lack.
const std::filesystem::path systemFonts = "/usr/share/fonts/truetype/noto";

GlyphMask drawn(const FontFace& face, char32_t character, const GlyphRaster& raster) {
    return face.rasterize(face.shape(std::u32string(1, character), false).at(0).index, raster);
}

bool hasInk(const GlyphMask& mask) {
    return std::ranges::any_of(mask.coverage, [](std::uint8_t ink) { return ink != 0; });
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// A font file, and how many times its size the ligature of U+FDFD is wide.
using WideGlyph = std::pair<std::string_view, double>;

class FontFaceWideGlyphTest : public testing::TestWithParam<WideGlyph> {};

TEST_P(FontFaceWideGlyphTest, DrawsAGlyphManyTimesAsWideAsItsSize) {
    const auto [file, widthPerSize] = GetParam();
    if (!std::filesystem::exists(systemFonts / file))
        GTEST_SKIP() << "No " << file << " on this system";
    const auto face = FontFace::open(systemFonts / file);
    ASSERT_TRUE(face);

    for (const GlyphRaster& raster : {GlyphRaster{.size = 20}, GlyphRaster{.size = 40},
                                      GlyphRaster{.size = 40, .spread = 3.4, .bold = true, .italic = true}}) {
        const GlyphMask mask = drawn(*face, U'\uFDFD', raster);
        EXPECT_NEAR(mask.width, raster.size * widthPerSize + 2 * raster.spread, raster.size / 4)
            << "at " << raster.size << " px";
        EXPECT_GT(mask.height, raster.size / 2);
        EXPECT_TRUE(hasInk(mask));
    }
}

INSTANTIATE_TEST_SUITE_P(Noto, FontFaceWideGlyphTest,
                         testing::Values(WideGlyph{"NotoSansArabic-Regular.ttf", 7.2},
                                         WideGlyph{"NotoNaskhArabic-Regular.ttf", 6.1}),
                         [](const testing::TestParamInfo<WideGlyph>& font) {
                             return std::string(font.param.first.substr(0, font.param.first.find('-')));
                         });

TEST(FontFaceTest, AGlyphThatWouldTakeGigabytesShowsNothingAtOnce) {
    // Its glyph 0 claims a box of 48,617 by 48,585 pixels at 20 px.
    const auto face = FontFace::open(RUVID_SOURCE_DIR "/fuzz/crashes/fonts/glyph-larger-than-memory.ttf");
    ASSERT_TRUE(face);
    const long peakBefore = peakKilobytes();
    const Microseconds held = threadTimeOf([&] {
        for (const GlyphRaster& raster : {GlyphRaster{.size = 13}, GlyphRaster{.size = 24, .shift = 0.25},
                                          GlyphRaster{.size = 13, .spread = 2, .bold = true, .italic = true}})
            EXPECT_EQ(face->rasterize(0, raster).coverage.size(), 0) << "at " << raster.size << " px";
    });
    EXPECT_LT(held, std::chrono::milliseconds(100));
    // A memory limit meets the peak, however soon it is given back.
    EXPECT_LT(peakKilobytes() - peakBefore, 16 << 10);
}

} // namespace
} // namespace ruvid::test
