#pragma once

#include "engine/text/TextLayout.hpp"
#include "platform/core/SingletonFactory.hpp"
#include "platform/text/FontFace.hpp"

#include <map>

namespace ruvid::engine {

class TexturePage;
struct GlyphPicture;

/// Every glyph on show, of bitmap and outline fonts alike, drawn for the pixels that it covers in the window.
/// They share a page or two, so text is sharp at any window size and never ends a batch.
class GlyphCache : public Singleton<GlyphCache> {
public:
    struct Entry {
        /// Null for a glyph without ink.
        TexturePage* page = nullptr;
        Rect region;
        /// From the pen to the region's top-left corner.
        Point offset;
    };

    /// Larger text is drawn from glyphs of this size.
    static constexpr double largestSize = 256;

    GlyphCache();
    ~GlyphCache() override;

    /// Entries stay good until this changes, which it never does in the middle of a frame.
    [[nodiscard]] int generation();

    const Entry& get(const GlyphSource& source, std::uint32_t glyph, const platform::GlyphRaster& raster);

private:
    using Key = std::tuple<GlyphSource, std::uint32_t, platform::GlyphRaster>;

    /// A row of glyphs of about one height on the newest page.
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    Entry store(const GlyphPicture& picture);
    Point reserve(int width, int height);
    void addPage();
    void clear();

    std::map<Key, Entry> m_entries;
    std::vector<std::unique_ptr<TexturePage>> m_pages;
    std::vector<Shelf> m_shelves;
    int m_generation = 0;
    int m_fontRevision = 0;
};

} // namespace ruvid::engine
