#pragma once

#include "engine/render/Texture.hpp"
#include "platform/graphics/ColorMatrix.hpp"

namespace ruvid::engine {

class DisplayObject;
class QuadBatch;
class QuadRecording;

/// What a display object draws itself with. Rectangles are in the object's own coordinates; its position,
/// alpha, filter and clipping, and those of its ancestors, are applied here. None of them ends a batch.
class Painter {
public:
    static constexpr Color untinted = 0xFFFFFF;

    /// Draws through `transform` into the `clip` area of the window.
    Painter(QuadBatch& batch, const Matrix& transform, const Rect& clip);

    /// Draws a child of the object, with all that is below it.
    void drawChild(DisplayObject& child);

    /// A painter for something that lies within the object by `inner`.
    [[nodiscard]] Painter transformed(const Matrix& inner) const;

    void fillRect(const Rect& area, Color color, double alpha = 1);

    /// Stretches the whole picture over `area`.
    void drawTexture(const Texture& texture, const Rect& area, Color tint = untinted, double alpha = 1);

    /// Stretches `part` of the picture over `area`.
    void drawPart(const Texture& texture, const Rect& part, const Rect& area, Color tint = untinted,
                  double alpha = 1);

    /// Stretches `region` of a page, in its pixels, over `area`.
    void drawRegion(TexturePage& page, const Rect& region, const Rect& area, Color tint = untinted,
                    double alpha = 1);

    /// Adds again the quads of a recording that holds for this painter.
    void drawRecorded(QuadRecording& recording);

    /// Whether anything drawn inside `area` could be seen.
    [[nodiscard]] bool isInView(const Rect& area) const { return m_transform.apply(area).intersects(m_clip); }

    /// A rectangle around all that can be seen: for passing over many small things quickly.
    [[nodiscard]] Rect view() const { return m_transform.inverted().apply(m_clip); }

    /// From the object's coordinates to the window's real pixels.
    [[nodiscard]] const Matrix& transform() const { return m_transform; }

    /// The part of the window that is drawn into, in its real pixels.
    [[nodiscard]] const Rect& clip() const { return m_clip; }

    [[nodiscard]] double alpha() const { return m_alpha; }

    /// The colours are taken through this; none if null.
    [[nodiscard]] const ColorMatrix* filter() const { return m_filter; }

    /// The same painter, adding its quads to `batch`.
    [[nodiscard]] Painter drawingInto(QuadBatch& batch) const;

    /// How many real pixels one unit takes: the resolution at which to rasterise outlines.
    [[nodiscard]] double pixelScale() const { return std::sqrt(std::abs(m_transform.determinant())); }

    /// The nearest point that falls on the corner of a real pixel.
    [[nodiscard]] Point snapped(Point point) const;

private:
    void addQuad(TexturePage* page, const Rect& region, const Rect& area, Pixel tint);

    QuadBatch& m_batch;
    Matrix m_transform;
    Rect m_clip;
    double m_alpha = 1;
    const ColorMatrix* m_filter = nullptr;
};

} // namespace ruvid::engine
