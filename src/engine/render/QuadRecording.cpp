/*
 * Keeps one object's quads with the transform, clip, alpha and filter they were drawn through;
 * `holdsFor` compares a painter with these, and `record` replaces them all before the first new
 * quad is drawn.
 */
#include "engine/render/QuadRecording.hpp"

#include "engine/render/Painter.hpp"

namespace ruvid::engine {

bool QuadRecording::holdsFor(const Painter& painter) const {
    const ColorMatrix* filter = painter.filter();
    return m_recorded && painter.transform() == m_transform && painter.clip() == m_clip &&
           painter.alpha() == m_alpha && (filter ? m_filter == *filter : !m_filter);
}

Painter QuadRecording::record(const Painter& painter) {
    // `addTo` hands both to the batch as a pair, so they are emptied together.
    m_quads.discard();
    m_placed.vertices.clear();
    m_recorded = true;
    m_transform = painter.transform();
    m_clip = painter.clip();
    m_alpha = painter.alpha();
    m_filter = painter.filter() ? std::optional(*painter.filter()) : std::nullopt;
    return painter.drawingInto(m_quads);
}

} // namespace ruvid::engine
