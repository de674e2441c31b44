/*
 * Collects figures and draws them in the order they were added. Rectangles, circles and lines all
 * become one kind of figure: a box with a centre, a direction and a corner radius. Square-cornered
 * upright ones are painted as quads; the others are rasterized from a distance function into a
 * picture, which each figure keeps until the scale it is drawn at changes.
 */
#include "engine/display/Shape.hpp"

#include "engine/render/Painter.hpp"

namespace ruvid::engine {

namespace {

constexpr Point upright{1, 0};

/// The longest side of a figure's picture, in pixels; a larger figure is stretched.
constexpr double largestPicture = 2048;

/// How much of a pixel a figure covers whose edge is `distance` pixels from the pixel's centre.
double coverage(double distance) {
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

// Adds the top colour without weighting it, so the sum holds for colours already multiplied by
// their alpha.
Pixel over(Pixel top, Pixel bottom) {
    const auto blend = [&](int above, int below) {
        return static_cast<std::uint8_t>(above + below * (0xFF - top.alpha) / 0xFF);
    };
    return {blend(top.red, bottom.red), blend(top.green, bottom.green), blend(top.blue, bottom.blue),
            blend(top.alpha, bottom.alpha)};
}

/// An upright rectangle needs no picture: its fill and its four edges are quads.
void drawPlain(Painter& painter, const Rect& rect, Shape::Fill fill, Shape::Stroke stroke) {
    painter.fillRect(rect, fill.color, fill.alpha);
    const Rect outer = rect.inflated(stroke.thickness / 2);
    const Rect inner = rect.inflated(-stroke.thickness / 2);
    // The upper and lower edges take the corners and the sides fit between them, so a translucent
    // stroke is not painted twice there.
    for (const Rect& edge : {Rect(outer.x, outer.y, outer.width, stroke.thickness),
                             Rect(outer.x, inner.bottom(), outer.width, stroke.thickness),
                             Rect(outer.x, inner.y, stroke.thickness, inner.height),
                             Rect(inner.right(), inner.y, stroke.thickness, inner.height)})
        painter.fillRect(edge, stroke.color, stroke.alpha);
}

} // namespace

void Shape::drawRect(const Rect& rect, Fill fill, Stroke stroke) {
    drawRoundRect(rect, 0, fill, stroke);
}

void Shape::drawRoundRect(const Rect& rect, double radius, Fill fill, Stroke stroke) {
    // A radius beyond half the shorter side is cut down: 30 on a 100 by 20 rectangle becomes 10.
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    m_figures.push_back({rect.center(), rect.size(), upright, radius, fill, stroke});
}

void Shape::drawCircle(Point center, double radius, Fill fill, Stroke stroke) {
    drawRoundRect(Rect(center, {}).inflated(radius), radius, fill, stroke);
}

void Shape::drawLine(Point from, Point to, Stroke stroke) {
    const double length = (to - from).length();
    // A line is a filled box with round ends: from (0, 0) to (30, 40) with thickness 10 it is 60
    // by 10 with radius 5. A line without length becomes a dot, and `upright` spares it a division
    // by zero.
    m_figures.push_back({(from + to) / 2,
                         {length + stroke.thickness, stroke.thickness},
                         length > 0 ? (to - from) / length : upright,
                         stroke.thickness / 2,
                         {stroke.color, stroke.alpha},
                         noStroke});
}

Rect Shape::localBounds() const {
    Rect bounds = m_figures.empty() ? Rect() : m_figures.front().bounds();
    for (const Figure& figure : m_figures)
        bounds = bounds.united(figure.bounds());
    return bounds;
}

void Shape::draw(Painter& painter) {
    for (Figure& figure : m_figures) {
        if (figure.radius <= 0 && figure.direction == upright) {
            drawPlain(painter, figure.bounds().inflated(-figure.stroke.thickness / 2), figure.fill,
                      figure.stroke);
            continue;
        }
        const Rect area = figure.bounds().inflated(1);
        if (!painter.isInView(area))
            continue;
        // An area 4096 units long at pixel scale 2 is rasterized at 0.5 and stretched back when
        // drawn.
        const double scale =
            std::min(painter.pixelScale(), largestPicture / std::max(area.width, area.height));
        if (figure.pictureScale != scale) {
            figure.picture = Texture::fromBitmap(figure.rasterize(area, scale));
            figure.pictureScale = scale;
        }
        if (figure.picture)
            painter.drawTexture(*figure.picture, {area.origin(), figure.picture->size() * (1 / scale)});
    }
}

Rect Shape::Figure::bounds() const {
    const Matrix placement{direction.x, direction.y, -direction.y, direction.x, center.x, center.y};
    const Rect box(Point(-size.width / 2, -size.height / 2), size);
    // Only the core inside the round corners is turned, which keeps the bounds tight: a 60 by 10
    // box with radius 5 shrinks to 50 by 0, turns along (0.6, 0.8) to 30 by 40 and grows to 40 by
    // 50.
    return placement.apply(box.inflated(-radius)).inflated(radius + stroke.thickness / 2);
}

double Shape::Figure::distanceTo(Point point) const {
    const Point offset = point - center;
    const double along = std::abs(offset.x * direction.x + offset.y * direction.y) - size.width / 2 + radius;
    const double across =
        std::abs(offset.y * direction.x - offset.x * direction.y) - size.height / 2 + radius;
    // Negative inside and zero on the outline. The first term measures from the core outwards, the
    // second how deep a point lies within it.
    return std::hypot(std::max(along, 0.0), std::max(across, 0.0)) + std::min(std::max(along, across), 0.0) -
           radius;
}

Bitmap Shape::Figure::rasterize(const Rect& area, double scale) const {
    Bitmap bitmap(static_cast<int>(std::ceil(area.width * scale)),
                  static_cast<int>(std::ceil(area.height * scale)));
    const double halfStroke = stroke.thickness / 2 * scale;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const double distance = distanceTo(area.origin() + Point(x + 0.5, y + 0.5) / scale) * scale;
            // The coverage of the outline pushed out minus that of the outline pulled in leaves
            // the band of the stroke; with thickness 0 the two cancel.
            const double onStroke = coverage(distance - halfStroke) - coverage(distance + halfStroke);
            bitmap.row(y)[x] = over(Pixel::of(stroke.color, stroke.alpha * onStroke),
                                    Pixel::of(fill.color, fill.alpha * coverage(distance)));
        }
    }
    return bitmap;
}

} // namespace ruvid::engine
