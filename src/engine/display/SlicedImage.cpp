/*
 * Draws a texture as nine parts, three rows of three, each stretched on its own. The cuts are
 * worked out for each axis separately and afresh on every draw, so a new grid or size takes effect
 * without another call.
 */
#include "engine/display/SlicedImage.hpp"

#include "engine/render/Painter.hpp"

namespace ruvid::engine {

namespace {

/// Where the three slices of one axis begin and end, in the texture and in the image.
struct Cuts {
    std::array<double, 4> from;
    std::array<double, 4> to;
};

// For a texture 30 long with its grid from 10 to 20, a length of 50 puts the cuts at 0, 10, 40 and
// 50. A length of 15 is less than the 20 of both ends, so they shrink by 0.75 to 7.5 each and the
// middle is empty.
Cuts cutsOf(double textureLength, double gridStart, double gridEnd, double length) {
    const double head = std::clamp(gridStart, 0.0, textureLength);
    const double tail = textureLength - std::clamp(gridEnd, head, textureLength);
    const double shrink = head + tail > length ? length / (head + tail) : 1;
    return {{0, head, textureLength - tail, textureLength},
            {0, head * shrink, length - tail * shrink, length}};
}

} // namespace

SlicedImage::SlicedImage(TexturePtr texture, const Rect& grid) : Image(std::move(texture)), m_grid(grid) {}

SlicedImage::SlicedImage(TexturePtr texture, const Rect& grid, Size size)
    : SlicedImage(std::move(texture), grid) {
    setSize(size);
}

void SlicedImage::draw(Painter& painter) {
    const Rect area = Quad::localBounds();
    if (!texture() || !painter.isInView(area))
        return;

    const Cuts x = cutsOf(texture()->width(), m_grid.x, m_grid.right(), area.width);
    const Cuts y = cutsOf(texture()->height(), m_grid.y, m_grid.bottom(), area.height);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            painter.drawPart(
                *texture(), Rect::fromEdges(x.from[column], y.from[row], x.from[column + 1], y.from[row + 1]),
                Rect::fromEdges(x.to[column], y.to[row], x.to[column + 1], y.to[row + 1]), color());
}

} // namespace ruvid::engine
