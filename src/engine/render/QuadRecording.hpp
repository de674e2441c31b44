#pragma once

#include "engine/render/QuadBatch.hpp"

namespace ruvid::engine {

class Painter;

/// The quads that an object drew, kept with what it drew them through. For as long as that stays as it
/// was, and the object as well, it can add them again for the cost of a copy: for the many small things
/// that lie still.
class QuadRecording {
public:
    QuadRecording() : m_quads(0) {}

    /// Whether these quads are what the object would draw through `painter`.
    [[nodiscard]] bool holdsFor(const Painter& painter) const;

    /// Forgets the quads, and records those that the painter it returns will draw, which are drawn
    /// nowhere else. It draws like `painter`.
    [[nodiscard]] Painter record(const Painter& painter);

    /// To be called whenever the object would draw something else.
    void forget() { m_recorded = false; }

    /// Adds the quads to `batch`.
    void addTo(QuadBatch& batch) { batch.add(m_quads, m_placed); }

private:
    QuadBatch m_quads;
    QuadBatch::Placement m_placed;
    bool m_recorded = false;
    Matrix m_transform;
    Rect m_clip;
    double m_alpha = 1;
    std::optional<ColorMatrix> m_filter;
};

} // namespace ruvid::engine
