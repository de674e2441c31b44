#pragma once

#include "engine/text/TextLayout.hpp"
#include "platform/core/SingletonFactory.hpp"
#include "platform/text/FontFace.hpp"

#include <map>

namespace ruvid::engine {

class TexturePage;
struct GlyphPicture;

/// Every glyph on show, of bitmap and outline fonts alike, drawn for the pixels that it covers in the window.
/// They share a page or two, so text is sharp at any window size and never ends a batch. A glyph too large
/// to share one, as a long ligature at a large size, has a page of its own.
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

    GlyphCache();
    ~GlyphCache() override;

    /// Entries stay good until this changes, which it never does in the middle of a frame.
    [[nodiscard]] int generation();

    const Entry& get(const GlyphSource& source, std::uint32_t glyph, const platform::GlyphRaster& raster);

    /// The pixels of every page that the cache holds now, shared or not.
    [[nodiscard]] std::int64_t heldPixels() const;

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

    std::map<Key, Entry> m_entries;
    std::vector<std::unique_ptr<TexturePage>> m_pages;
    std::vector<Shelf> m_shelves;
    std::vector<std::unique_ptr<TexturePage>> m_ownPages;
    std::int64_t m_ownPixels = 0;
    int m_generation = 0;
    int m_fontRevision = 0;
};

} // namespace ruvid::engine
