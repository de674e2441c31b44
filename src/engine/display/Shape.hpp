#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/render/Texture.hpp"

namespace ruvid::engine {

/// Vector drawing, for what must show without any media. It stays smooth at every scale.
///
///     shape.drawCircle({40, 40}, 35, {0xFFFFFF, 0.3}, {3, 0x008888});
class Shape : public DisplayObject {
public:
    struct Fill {
        Color color = 0;
        double alpha = 1;
    };

    /// Lies half inside and half outside its figure.
    struct Stroke {
        double thickness;
        Color color;
        double alpha = 1;
    };

    static constexpr Stroke noStroke{0, 0, 0};

    void drawRect(const Rect& rect, Fill fill, Stroke stroke = noStroke);
    void drawRoundRect(const Rect& rect, double radius, Fill fill, Stroke stroke = noStroke);
    void drawCircle(Point center, double radius, Fill fill, Stroke stroke = noStroke);
    void drawLine(Point from, Point to, Stroke stroke);
    void clear() { m_figures.clear(); }

    [[nodiscard]] Rect localBounds() const override;

protected:
    void draw(Painter& painter) override;

private:
    /// Every figure is a box with rounded corners, turned about its centre.
    struct Figure {
        Point center;
        Size size;
        Point direction;
        double radius;
        Fill fill;
        Stroke stroke;
        TexturePtr picture;
        double pictureScale = 0;

        [[nodiscard]] Rect bounds() const;
        [[nodiscard]] double distanceTo(Point point) const;
        [[nodiscard]] Bitmap rasterize(const Rect& area, double scale) const;
    };

    std::vector<Figure> m_figures;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::Shape;
}
