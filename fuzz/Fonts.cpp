// An outline font file that travels with the game, under media/fonts: its characters are looked up, a line
// with Latin and Thai is shaped, and each of its glyphs drawn as the glyph cache draws them, plain, and made
// bold, slanted and grown into an outline, at small sizes and at the largest that the game draws. The file is
// read from a path, so each input is written to a folder of this process.

#include "ScratchFolder.hpp"
#include "TimeBudget.hpp"
#include "platform/text/FontFace.hpp"

#include <array>

namespace {

using ruvid::platform::GlyphRaster;

constexpr std::array rasters{
    GlyphRaster{.size = 24, .shift = 0.25},
    GlyphRaster{.size = 13, .spread = 2, .bold = true, .italic = true},
};

/// The game draws no glyph larger, and no rim wider, than this: a large text's letters and then its rim.
constexpr std::array largestRasters{
    GlyphRaster{.size = 256, .bold = true, .italic = true},
    GlyphRaster{.size = 256, .spread = 22, .bold = true, .italic = true},
};

/// The slowest honest font, Noto Nastaliq Urdu Bold, takes 8.5 ms in the fuzz build and 6.1 ms in the tests';
/// Lato Bold, which the game carries, 7.3 and 5.2 ms, the corpus's at most 4.8 and 4.4 ms.
constexpr std::chrono::milliseconds budget{50};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ruvid::fuzz::ScratchFolder scratch("font");
    scratch.hold("font.ttf", data, size);
    const ruvid::fuzz::TimeBudget held(budget);
    const auto face = ruvid::platform::FontFace::open(scratch.path() / "font.ttf");
    if (!face)
        return 0;
    (void)face->hasCharacter(U'A');
    for (const bool bold : {false, true})
        for (const ruvid::platform::ShapedGlyph& glyph : face->shape(U"AVb0 \u0E01\u0E34\u0E48", bold)) {
            for (const GlyphRaster& raster : rasters)
                (void)face->rasterize(glyph.index, raster);
            if (bold)
                for (const GlyphRaster& raster : largestRasters)
                    (void)face->rasterize(glyph.index, raster);
        }
    return 0;
}
