// An outline font file that travels with the game, under media/fonts: its characters are looked up, a line
// with Latin and Thai is shaped, and each of its glyphs drawn as the glyph cache draws them, plain, and made
// bold, slanted and grown into an outline, at small sizes and at the largest that the game draws. The file is
// read from a path, so each input is written to a folder of this process.

#include "ScratchFolder.hpp"
#include "TimeBudget.hpp"
#include "engine/text/GlyphCache.hpp"
#include "platform/text/FontFace.hpp"

#include <array>
#include <optional>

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

/// For a turn of the game's loop: the opening and the shaping, and then the glyphs that the glyph cache draws
/// in one turn, up to its share of pixels or of time and the glyph that passes it. The slowest honest font,
/// Noto Nastaliq Urdu Bold, takes 8.5 ms in the fuzz build and 6.1 ms in the tests' for all of its glyphs,
/// which fit one share; Lato Bold, which the game carries, 7.3 and 5.2 ms, the corpus's at most 4.8 and 4.4
/// ms.
constexpr std::chrono::milliseconds budget{50};

/// Draws as the glyph cache does, and starts another turn where the cache would.
class Turns {
public:
    Turns() { start(); }

    void draw(const ruvid::platform::FontFace& face, std::uint32_t glyph, const GlyphRaster& raster) {
        using Cache = ruvid::engine::GlyphCache;
        const ruvid::platform::GlyphMask mask = face.rasterize(glyph, raster);
        m_pixels += mask.width * std::int64_t{mask.height};
        if (m_pixels >= Cache::mostTurnPixels || threadTime() - m_start >= Cache::mostTurnTime) {
            m_turn.reset();
            start();
        }
    }

private:
    static std::chrono::nanoseconds threadTime() { return ruvid::fuzz::TimeBudget::threadTime(); }

    void start() {
        m_turn.emplace(budget);
        m_start = threadTime();
        m_pixels = 0;
    }

    std::optional<ruvid::fuzz::TimeBudget> m_turn;
    std::chrono::nanoseconds m_start{};
    std::int64_t m_pixels = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ruvid::fuzz::ScratchFolder scratch("font");
    scratch.hold("font.ttf", data, size);
    Turns turns;
    const auto face = ruvid::platform::FontFace::open(scratch.path() / "font.ttf");
    if (!face)
        return 0;
    (void)face->hasCharacter(U'A');
    for (const bool bold : {false, true})
        for (const ruvid::platform::ShapedGlyph& glyph : face->shape(U"AVb0 \u0E01\u0E34\u0E48", bold)) {
            for (const GlyphRaster& raster : rasters)
                turns.draw(*face, glyph.index, raster);
            if (bold)
                for (const GlyphRaster& raster : largestRasters)
                    turns.draw(*face, glyph.index, raster);
        }
    return 0;
}
