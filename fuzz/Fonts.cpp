// An outline font file that travels with the game, under media/fonts: its characters are looked up, a line
// with Latin and Thai is shaped, and each of its glyphs drawn as the glyph cache draws them, plain, and made
// bold, slanted and grown into an outline. The file is read from a path, so each input is written to one of
// this process, removed at its end.

#include "platform/text/FontFace.hpp"

#include <unistd.h>

#include <array>
#include <fstream>

namespace {

struct ScratchFile {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("ruvid-fuzz-font-" + std::to_string(getpid()) + ".ttf");

    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

constexpr std::array rasters{
    ruvid::platform::GlyphRaster{.size = 24, .shift = 0.25},
    ruvid::platform::GlyphRaster{.size = 13, .spread = 2, .bold = true, .italic = true},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFile scratch;
    std::ofstream(scratch.path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const auto face = ruvid::platform::FontFace::open(scratch.path);
    if (!face)
        return 0;
    (void)face->hasCharacter(U'A');
    for (const bool bold : {false, true})
        for (const ruvid::platform::ShapedGlyph& glyph : face->shape(U"AVb0 \u0E01\u0E34\u0E48", bold))
            for (const ruvid::platform::GlyphRaster& raster : rasters)
                (void)face->rasterize(glyph.index, raster);
    return 0;
}
