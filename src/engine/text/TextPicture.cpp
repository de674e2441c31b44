/*
 * Turns a finished layout into a list of textured quads and bars, and paints that list at an
 * origin. The quads are in layout units, relative to the origin, so moving the text needs no new
 * ones. They are worked out again when the pixel scale or the generation of the glyph cache
 * changes, since glyph images are chosen for one scale and the quads point to pages which that
 * cache handed out.
 */
#include "engine/text/TextPicture.hpp"

#include "engine/render/Painter.hpp"
#include "engine/text/GlyphCache.hpp"

#include <cmath>

namespace ruvid::engine {

namespace {

/// Below this many pixels, sizes come in halves and a glyph is drawn for several places between two pixels,
/// or the spaces between letters would look uneven.
constexpr double fineSize = 32;
constexpr double finePlaces = 3;

constexpr double underlineDrop = 0.1;
constexpr double underlineThickness = 0.06;

double roundTo(double value, double stepsPerUnit) {
    return std::round(value * stepsPerUnit) / stepsPerUnit;
}

} // namespace

void TextPicture::draw(Painter& painter, const TextLayout& layout, Point origin,
                       const std::optional<Rect>& window) {
    const double scale = painter.pixelScale();
    const int generation = GlyphCache::instance().generation();
    // Invalidating sets the kept scale to 0, which no real scale equals, so the next drawing
    // rebuilds.
    if (scale != m_scale || generation != m_generation) {
        m_scale = scale;
        m_generation = generation;
        rebuild(layout);
    }

    origin = painter.snapped(origin);
    for (const Stamp& stamp : m_stamps) {
        const Rect whole = stamp.area.translated(origin);
        const Rect area = window ? whole.intersection(*window) : whole;
        if (area.isEmpty())
            continue;
        // When the window cuts a quad, the same share is cut from its region: if the right half of
        // the quad is left, only the right half of the region is drawn.
        if (!stamp.page)
            painter.fillRect(area, stamp.color);
        else if (window)
            painter.drawRegion(*stamp.page, Matrix::mapping(whole, stamp.region).apply(area), area,
                               stamp.color);
        else
            painter.drawRegion(*stamp.page, stamp.region, area, stamp.color);
    }
}

void TextPicture::rebuild(const TextLayout& layout) {
    m_stamps.clear();
    // All rims go first, so that none covers a neighbouring letter.
    for (const PlacedGlyph& glyph : layout.glyphs())
        if (const TextFormat& format = layout.formatOf(glyph); format.glow)
            addGlyph(glyph, format, format.glow->width, format.glow->color);

    for (const PlacedGlyph& glyph : layout.glyphs()) {
        const TextFormat& format = layout.formatOf(glyph);
        addGlyph(glyph, format, 0, format.color);
        if (format.underline)
            addUnderline(glyph, format);
    }
}

void TextPicture::addGlyph(const PlacedGlyph& glyph, const TextFormat& format, double spread, Color color) {
    // Glyphs above the cache's largest size are fetched at that size and stretched, because the
    // area is divided by this reduced scale.
    const double scale = std::min(m_scale, GlyphCache::largestSize / format.size);
    const double size = format.size * scale;
    if (!(size >= 1))
        return;

    const bool isFine = size < fineSize;
    // Rounding comes before the floor, so that the shift stays below one pixel. At a small size,
    // 10.4 becomes 10.333, a pen at 10 and a shift of 0.333, while 10.9 becomes 11 with no shift.
    const double exactX = roundTo(glyph.x * scale, isFine ? finePlaces : 1);
    const Point pen(std::floor(exactX), std::round(glyph.y * scale));
    const GlyphCache::Entry& entry = GlyphCache::instance().get(glyph.source, glyph.index,
                                                                {.size = roundTo(size, isFine ? 2 : 1),
                                                                 .shift = roundTo(exactX - pen.x, finePlaces),
                                                                 .spread = roundTo(spread * scale, 4),
                                                                 .bold = format.bold,
                                                                 .italic = format.italic});
    if (entry.page)
        m_stamps.push_back(
            {entry.page, entry.region, {(pen + entry.offset) / scale, entry.size * (1 / scale)}, color});
}

void TextPicture::addUnderline(const PlacedGlyph& glyph, const TextFormat& format) {
    // Top and thickness fall on whole pixels, and the bar is at least one pixel thick: at scale 1,
    // size 6 gives 0.36, which rounds to 0 and is raised to 1.
    const double top = roundTo(glyph.y + format.size * underlineDrop, m_scale);
    const double thickness = std::max(roundTo(format.size * underlineThickness, m_scale), 1 / m_scale);
    m_stamps.push_back({nullptr, {}, {glyph.x, top, glyph.advance, thickness}, format.color});
}

} // namespace ruvid::engine
