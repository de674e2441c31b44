/*
 * Skips drawing a section, children included, while its extent is out of view.
 */
#include "mine/scene/SceneSection.hpp"

#include "engine/render/Painter.hpp"

namespace ruvid::mine {

void SceneSection::draw(engine::Painter& painter) {
    if (painter.isInView(m_extent))
        Sprite::draw(painter);
}

} // namespace ruvid::mine
