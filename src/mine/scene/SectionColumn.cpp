#include "mine/scene/SectionColumn.hpp"

#include "engine/render/Painter.hpp"

#include <algorithm>

namespace ruvid::mine {

SceneSection& SectionColumn::addSection(Point position) {
    return addAt<SceneSection>(position, m_extent);
}

void SectionColumn::draw(engine::Painter& painter) {
    // Each section still decides for itself whether it can be seen; this only leaves out those that plainly
    // cannot.
    const Rect view = painter.view();
    const auto& sections = children();
    auto section = std::ranges::partition_point(
        sections, [&](const auto& above) { return above->y() + m_extent.bottom() < view.y; });
    for (; section != sections.end() && (*section)->y() + m_extent.y <= view.bottom(); ++section)
        painter.drawChild(**section);
}

} // namespace ruvid::mine
