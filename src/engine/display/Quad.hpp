#pragma once

#include "engine/display/DisplayObject.hpp"

namespace ruvid::engine {

/// A filled rectangle. Setting its size resizes it and leaves its scale alone.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = 0xFFFFFF) : m_size(width, height), m_color(color) {}
    explicit Quad(Size size, Color color = 0xFFFFFF) : Quad(size.width, size.height, color) {}

    /// The fill; for the textured kinds, the tint that their picture is multiplied by.
    [[nodiscard]] Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }

    void setWidth(double width) override;
    void setHeight(double height) override;
    [[nodiscard]] Rect localBounds() const override { return Rect(m_size); }

protected:
    void draw(Painter& painter) override;
    void setLocalSize(Size size) { m_size = size; }

private:
    Size m_size;
    Color m_color;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::Quad;
}
