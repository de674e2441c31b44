/*
 * Makes the root its own stage, and clears the stage pointer of the whole tree when the root is
 * destroyed.
 */
#include "engine/display/Stage.hpp"

namespace ruvid::engine {

Stage::Stage(Size screenSize) : m_stageSize(screenSize), m_viewport(screenSize) {
    m_stage = this;
}

Stage::~Stage() {
    // This must happen here, while the list of children still exists.
    detach(*this);
}

void Stage::detach(DisplayObject& object) {
    object.m_stage = nullptr;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (const auto& child : sprite->children())
            detach(*child);
}

} // namespace ruvid::engine
