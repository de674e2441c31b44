// An outline font file that travels with the game, under media/fonts: its characters are looked up, a line
// with Latin and Thai is shaped, and each of its glyphs drawn as the glyph cache draws them, plain, and made
// bold, slanted and grown into an outline. The file is read from a path, so each input is written to a folder
// of this process.

#include "ScratchFolder.hpp"
#include "platform/text/FontFace.hpp"

#include <array>

namespace {

constexpr std::array rasters{
    ruvid::platform::GlyphRaster{.size = 24, .shift = 0.25},
    ruvid::platform::GlyphRaster{.size = 13, .spread = 2, .bold = true, .italic = true},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ruvid::fuzz::ScratchFolder scratch("font");
    scratch.hold("font.ttf", data, size);
    const auto face = ruvid::platform::FontFace::open(scratch.path() / "font.ttf");
    if (!face)
        return 0;
    (void)face->hasCharacter(U'A');
    for (const bool bold : {false, true})
        for (const ruvid::platform::ShapedGlyph& glyph : face->shape(U"AVb0 \u0E01\u0E34\u0E48", bold))
            for (const ruvid::platform::GlyphRaster& raster : rasters)
                (void)face->rasterize(glyph.index, raster);
    return 0;
}
