#pragma once

#include "engine/display/Image.hpp"

namespace ruvid::engine {

/// A nine-slice image: resizing stretches the `grid` in the middle of its texture and keeps the corners as
/// they are. Where there is no room for the corners, they shrink.
///
/// A grid as high or as wide as the texture makes a three-slice image.
class SlicedImage : public Image {
public:
    SlicedImage(TexturePtr texture, const Rect& grid);
    SlicedImage(TexturePtr texture, const Rect& grid, Size size);

    [[nodiscard]] const Rect& grid() const { return m_grid; }
    void setGrid(const Rect& grid) { m_grid = grid; }

    void setWidth(double width) override { Quad::setWidth(width); }
    void setHeight(double height) override { Quad::setHeight(height); }

protected:
    void draw(Painter& painter) override;

private:
    Rect m_grid;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::SlicedImage;
}
