/*
 * Turns what display objects draw into quads in window pixels. Going down the tree, drawChild()
 * derives a painter for each child by copying its own and adding the child's transform, alpha,
 * clip and filter, so nothing has to be restored on the way back. Fills and textures alike end in
 * addQuad(), which drops what cannot be seen, picks a level of the page, clips and adds to the
 * batch. Recordings go to the batch directly.
 */
#include "engine/render/Painter.hpp"

#include "engine/display/DisplayObject.hpp"
#include "engine/render/QuadBatch.hpp"
#include "engine/render/QuadRecording.hpp"

namespace ruvid::engine {

namespace {

using Corner = QuadBatch::Corner;

/// Down to about half size, plain filtering still reads every texel, and is sharper than the next level.
constexpr double nextLevelBelowScale = 0.42;

/// A convex outline: a quad, less what the four edges of a clip rectangle have cut off it.
struct Polygon {
    // Eight are enough: a quad has four corners, and each of the four cuts adds at most one to a
    // convex outline.
    std::array<Corner, 8> corners;
    std::size_t count = 0;

    void add(const Corner& corner) {
        if (count < corners.size())
            corners[count++] = corner;
    }

    /// Keeps the side on which `inside`, the distance to an edge, is not negative.
    template <typename Distance>
    [[nodiscard]] Polygon cut(Distance inside) const {
        Polygon kept;
        for (std::size_t index = 0; index < count; ++index) {
            const Corner& from = corners[index];
            const Corner& to = corners[(index + 1) % count];
            const double fromDistance = inside(from.position);
            const double toDistance = inside(to.position);
            if (fromDistance >= 0)
                kept.add(from);
            // The edge crosses the cut only if its ends lie on opposite sides; an end exactly on
            // it is kept above and needs no second point. With distances of 6 and -2 the crossing
            // lies at 6 / 8 = 0.75 of the way, for the position and the texel alike.
            if (fromDistance * toDistance < 0) {
                const double share = fromDistance / (fromDistance - toDistance);
                kept.add({from.position + (to.position - from.position) * share,
                          from.texel + (to.texel - from.texel) * share});
            }
        }
        return kept;
    }
};

/// Clipping the geometry here, rather than by the GPU's scissor, is what keeps it from ending the batch.
void addClipped(QuadBatch& batch, const std::array<Corner, 4>& quad, const QuadBatch::Style& style,
                const Rect& clip) {
    const Polygon polygon = Polygon{{quad[0], quad[1], quad[2], quad[3]}, 4}
                                .cut([&](Point point) { return point.x - clip.x; })
                                .cut([&](Point point) { return clip.right() - point.x; })
                                .cut([&](Point point) { return point.y - clip.y; })
                                .cut([&](Point point) { return clip.bottom() - point.y; });
    const auto& corners = polygon.corners;
    // Fans out from the first corner, two triangles to a quad. Five corners give 0 1 2 3 and 0 3 4
    // 4, where the repeated corner leaves the second triangle without area. An outline of fewer
    // than three corners adds nothing.
    for (std::size_t index = 1; index + 1 < polygon.count; index += 2) {
        const std::size_t last = std::min(index + 2, polygon.count - 1);
        batch.add({corners[0], corners[index], corners[index + 1], corners[last]}, style);
    }
}

bool encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

double squared(Point side) {
    return side.x * side.x + side.y * side.y;
}

/// The level for a region whose sides are drawn as `across` and `down`. The one that is squeezed less
/// decides.
int levelFor(const Rect& region, Point across, Point down) {
    // A region of 100 by 100 has its first limit at 42 and the next at 21. Drawn at 30 by 30 it is
    // below the first but not the second, and gets level 1. Drawn at 30 by 90 it stays at level 0,
    // for its height is hardly squeezed. The lengths are compared squared, which saves the roots.
    int level = 0;
    for (Size limit = region.size() * nextLevelBelowScale; level + 1 < TexturePage::levels;
         limit = limit * 0.5) {
        if (squared(across) >= limit.width * limit.width || squared(down) >= limit.height * limit.height)
            break;
        ++level;
    }
    return level;
}

} // namespace

Painter::Painter(QuadBatch& batch, const Matrix& transform, const Rect& clip)
    : m_batch(batch), m_transform(transform), m_clip(clip) {}

void Painter::drawChild(DisplayObject& child) {
    if (!child.isVisible() || child.alpha() == 0)
        return;

    Painter inner = transformed(child.transform());
    inner.m_alpha *= child.alpha();
    if (const auto& clip = child.clipRect()) {
        // The clip rectangle is in the child's own coordinates, so it is taken through the child's
        // transform. Intersecting means that a child can narrow the clip of its ancestors but not
        // widen it.
        inner.m_clip = m_clip.intersection(inner.m_transform.apply(*clip));
        if (inner.m_clip.isEmpty())
            return;
    }
    // Declared out here because `inner` only points to its filter: the product must live until
    // child.draw() returns. The child's filter stands on the right, the ancestors' on the left.
    std::optional<ColorMatrix> combined;
    if (const auto& filter = child.filter())
        inner.m_filter = m_filter ? &combined.emplace(*m_filter * *filter) : &*filter;
    child.draw(inner);
}

Painter Painter::transformed(const Matrix& inner) const {
    Painter painter = *this;
    painter.m_transform = m_transform * inner;
    return painter;
}

Painter Painter::drawingInto(QuadBatch& batch) const {
    // The batch is held by reference and cannot be exchanged in a copy, so a new painter is made
    // and given the alpha and filter by hand.
    Painter painter(batch, m_transform, m_clip);
    painter.m_alpha = m_alpha;
    painter.m_filter = m_filter;
    return painter;
}

void Painter::drawRecorded(QuadRecording& recording) {
    recording.addTo(m_batch);
}

void Painter::fillRect(const Rect& area, Color color, double alpha) {
    addQuad(nullptr, {}, area, Pixel::of(color, alpha * m_alpha));
}

void Painter::drawTexture(const Texture& texture, const Rect& area, Color tint, double alpha) {
    // The texture's size may be larger than its content, the part that the page stores. With a
    // width of 100, content from 10 to 90 and an area from 0 to 200, the quad covers 20 to 180.
    if (!texture.region().isEmpty())
        drawRegion(texture.page(), texture.region(),
                   Matrix::mapping(Rect(texture.size()), area).apply(texture.content()), tint, alpha);
}

void Painter::drawPart(const Texture& texture, const Rect& part, const Rect& area, Color tint, double alpha) {
    // What `part` covers outside the content has no pixels, and its share of `area` stays empty.
    // The remainder is mapped twice, to the page and to the area, so that the picture keeps its
    // place and scale.
    const Rect stored = part.intersection(texture.content());
    if (!stored.isEmpty())
        drawRegion(texture.page(), Matrix::mapping(texture.content(), texture.region()).apply(stored),
                   Matrix::mapping(part, area).apply(stored), tint, alpha);
}

void Painter::drawRegion(TexturePage& page, const Rect& region, const Rect& area, Color tint, double alpha) {
    addQuad(&page, region, area, Pixel::of(tint, alpha * m_alpha));
}

Point Painter::snapped(Point point) const {
    const Point pixel = m_transform.apply(point);
    // At a scale of 2, 3.3 falls on pixel 6.6, is rounded to 7 and comes back as 3.5. The
    // transform must be invertible.
    return m_transform.inverted().apply(Point{std::round(pixel.x), std::round(pixel.y)});
}

void Painter::addQuad(TexturePage* page, const Rect& region, const Rect& area, Pixel tint) {
    const Rect extent = m_transform.apply(area);
    if (tint.alpha == 0 || extent.isEmpty() || !extent.intersects(m_clip))
        return;

    // Each corner is worked out alike by the quads that share it, so that no seam opens between them.
    const Point topLeft = m_transform.apply(area.origin());
    const Point topRight = m_transform.apply(Point{area.right(), area.y});
    const Point bottomRight = m_transform.apply(Point{area.right(), area.bottom()});
    const Point bottomLeft = m_transform.apply(Point{area.x, area.bottom()});
    const int level =
        page && page->hasLevels() ? levelFor(region, topRight - topLeft, bottomLeft - topLeft) : 0;
    // Each level halves the one before, so at level 2 a region that starts at 64 is read from 16.
    const double shrink = 1.0 / (1 << level);
    const Rect uv(region.origin() * shrink, region.size() * shrink);
    const std::array corners{Corner{topLeft, {uv.x, uv.y}}, Corner{topRight, {uv.right(), uv.y}},
                             Corner{bottomRight, {uv.right(), uv.bottom()}},
                             Corner{bottomLeft, {uv.x, uv.bottom()}}};

    const QuadBatch::Style style{{page, level}, m_filter, tint};
    // A quad wholly within the clip keeps its four corners and skips the cutting.
    if (encloses(m_clip, extent))
        m_batch.add(corners, style);
    else
        addClipped(m_batch, corners, style, m_clip);
}

} // namespace ruvid::engine
