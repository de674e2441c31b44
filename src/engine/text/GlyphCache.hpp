#pragma once

#include "engine/text/TextLayout.hpp"
#include "platform/core/SingletonFactory.hpp"
#include "platform/core/Time.hpp"
#include "platform/text/FontFace.hpp"

#include <map>

namespace ruvid::engine {

class TexturePage;
struct GlyphPicture;

/// Every glyph on show, of bitmap and outline fonts alike, drawn for the pixels that it covers in the window.
/// They share a page or two, so text is sharp at any window size and never ends a batch. A glyph too large
/// to share one, as a long ligature at a large size, has a page of its own. A turn of the loop draws only so
/// many pixels of new glyphs, for only so long; those asked for after that show nothing, and come in a
/// following turn, when the generation changes and every text is drawn again.
class GlyphCache : public Singleton<GlyphCache> {
public:
    struct Entry {
        /// Null for a glyph without ink.
        TexturePage* page = nullptr;
        Rect region;
        /// From the pen to the region's top-left corner.
        Point offset;
        /// The pixels that the region covers: its own size, or more for a glyph kept smaller than it is
        /// shown.
        Size size;
    };

    /// Larger text is drawn from glyphs of this size.
    static constexpr double largestSize = 256;

    /// The pixels of new glyphs that a turn draws before it leaves the rest to the next. The busiest turn of
    /// honest text draws 0.56 million: the upgrade window in Traditional Chinese, in a window of four times
    /// the screen's size, 2160 by 3840, where every text is drawn anew, 74 glyphs; the mine, its windows and
    /// the shop in English and Chinese at 1, 2, 2.67 and 4 times draw less. Text grows as the square of the
    /// window, so this holds a window of eight times, 4320 by 7680, with room. FreeType draws 1.3 to 1.6 ns a
    /// pixel for honest fonts and up to 2.6 for damaged ones in the release build, so a turn spends at most
    /// some 10 ms on this share and as much on the one glyph that passes it.
    static constexpr std::int64_t mostTurnPixels = 4 << 20;

    /// As `mostTurnPixels`, for the time that drawing them takes, as a damaged font's glyph may take 2 to
    /// 6 ms to draw nothing at 24 px. The busiest honest turn takes some 5 ms in the release build: 196
    /// drawings of Lato Bold and Noto Sans CJK at 96 px, plain and with a rim, 1.19 million pixels, take
    /// 8.9 ms. A turn so holds the thread for at most this and the one glyph that passes it: the damaged
    /// fonts that fuzzing found, whose glyphs took up to 165 ms to draw at once, take at most 27 ms a turn.
    static constexpr Microseconds mostTurnTime{20ms};

    GlyphCache();
    ~GlyphCache() override;

    /// Entries stay good until this changes, which it never does in the middle of a frame.
    [[nodiscard]] int generation();

    /// An entry without ink for a glyph that this turn had no room to draw, until it has.
    const Entry& get(const GlyphSource& source, std::uint32_t glyph, const platform::GlyphRaster& raster);

    /// The pixels of every page that the cache holds now, shared or not.
    [[nodiscard]] std::int64_t heldPixels() const;

    /// What the fonts have drawn of new glyphs in this turn, reductions included, and how long they took.
    [[nodiscard]] std::int64_t turnPixels() const { return m_turnPixels; }
    [[nodiscard]] Microseconds turnTime() const { return m_turnTime; }

private:
    using Key = std::tuple<GlyphSource, std::uint32_t, platform::GlyphRaster>;

    /// A row of glyphs of about one height on the newest page.
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    Entry store(GlyphPicture picture, double reduction);
    Entry storeAlone(GlyphPicture picture, double reduction);
    Point reserve(int width, int height);
    void addPage();
    void clear();
    void startTurn();

    std::map<Key, Entry> m_entries;
    std::vector<std::unique_ptr<TexturePage>> m_pages;
    std::vector<Shelf> m_shelves;
    std::vector<std::unique_ptr<TexturePage>> m_ownPages;
    std::int64_t m_ownPixels = 0;
    std::int64_t m_turnPixels = 0;
    Microseconds m_turnTime{};
    bool m_deferred = false;
    int m_generation = 0;
    int m_fontRevision = 0;
};

} // namespace ruvid::engine
