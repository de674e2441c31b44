/*
 * Keeps each lump of ore as a matrix and draws them all with one shared picture. The result is
 * recorded and replayed until the painter no longer fits it; a new lump or a new picture discards
 * it.
 */
#include "mine/scene/OreScatter.hpp"

#include "engine/render/Painter.hpp"
#include "mine/scene/SceneArt.hpp"
#include "platform/core/Random.hpp"

#include <numbers>

namespace ruvid::mine {

void OreScatter::scatter(const Rect& area, double scale) {
    auto& random = platform::Random::instance();
    const double angle = random.between(0, 2 * std::numbers::pi);
    const double cosine = scale * std::cos(angle);
    const double sine = scale * std::sin(angle);
    // The first four values turn and scale the picture, the last two move its middle to a random
    // point of the area.
    m_lumps.push_back({cosine, sine, -sine, cosine, random.between(area.x, area.right()),
                       random.between(area.y, area.bottom())});
    m_drawn.forget();
}

void OreScatter::showOre() {
    m_picture = art::ore("stone");
    m_drawn.forget();
}

void OreScatter::draw(engine::Painter& painter) {
    if (!m_picture)
        return;
    if (!m_drawn.holdsFor(painter)) {
        engine::Painter recorder = m_drawn.record(painter);
        drawLumps(recorder);
    }
    painter.drawRecorded(m_drawn);
}

void OreScatter::drawLumps(engine::Painter& painter) const {
    if (m_picture->region().isEmpty())
        return;
    const Rect area = Rect(m_picture->size()).translated(Rect(m_picture->size()).center() * -1);
    // What `drawTexture` would work out for each lump, since they all share it.
    const Rect stored = Matrix::mapping(Rect(m_picture->size()), area).apply(m_picture->content());
    // `area` starts at minus half the picture's size, so the margin is half its diagonal: 50 for a
    // picture of 60 by 80. At scales up to 1, a lump reaches no further at any angle.
    const Rect nearView = painter.view().inflated(std::hypot(area.x, area.y));
    for (const Matrix& lump : m_lumps)
        if (nearView.contains({lump.tx, lump.ty}))
            painter.transformed(lump).drawRegion(m_picture->page(), m_picture->region(), stored);
}

} // namespace ruvid::mine
