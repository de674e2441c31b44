#pragma once

#include "engine/text/TextLayout.hpp"

namespace ruvid::engine {

class Painter;
class TexturePage;

/// Draws a text layout with each glyph on the window's pixel grid. It keeps the quads that it has worked out
/// for as long as the text is shown at the same scale.
class TextPicture {
public:
    /// For when the layout is another.
    void invalidate() { m_scale = 0; }

    /// Nothing is drawn outside `window`, if there is one.
    void draw(Painter& painter, const TextLayout& layout, Point origin, const std::optional<Rect>& window);

private:
    /// A region of a glyph page or, without a page, a filled bar.
    struct Stamp {
        TexturePage* page;
        Rect region;
        Rect area;
        Color color;
    };

    void rebuild(const TextLayout& layout);
    void addGlyph(const PlacedGlyph& glyph, const TextFormat& format, double spread, Color color);
    void addUnderline(const PlacedGlyph& glyph, const TextFormat& format);

    std::vector<Stamp> m_stamps;
    double m_scale = 0;
    int m_generation = 0;
};

} // namespace ruvid::engine
