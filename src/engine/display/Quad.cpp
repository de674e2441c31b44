/*
 * Fills a rectangle and converts wanted sizes into unscaled ones.
 */
#include "engine/display/Quad.hpp"

#include "engine/render/Painter.hpp"

namespace ruvid::engine {

namespace {

double unscaled(double length, double scale) {
    // A length of 100 at scale -2 gives 50; scale 0 cannot be divided by.
    return std::max(scale == 0 ? length : length / std::abs(scale), 0.0);
}

} // namespace

void Quad::setWidth(double width) {
    m_size.width = unscaled(width, scaleX());
}

void Quad::setHeight(double height) {
    m_size.height = unscaled(height, scaleY());
}

void Quad::draw(Painter& painter) {
    painter.fillRect(Rect(m_size), m_color);
}

} // namespace ruvid::engine
