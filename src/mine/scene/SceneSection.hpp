#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::mine {

/// A part of the scene that stays within a known extent, however its children move. While that is out of
/// view, drawing passes over the whole section, so a deep mine costs no more than a shallow one.
class SceneSection : public Sprite {
public:
    explicit SceneSection(const Rect& extent) : m_extent(extent) {}

    [[nodiscard]] Rect localBounds() const override { return m_extent; }

protected:
    void draw(engine::Painter& painter) override;

private:
    Rect m_extent;
};

} // namespace ruvid::mine
