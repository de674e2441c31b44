#pragma once

#include "mine/scene/SceneSection.hpp"

namespace ruvid::mine {

/// Sections of one extent, each lower than the one before: the shafts, or the floors of the well. Drawing
/// searches their places for those about the view and passes over the rest unread, so a deep column costs
/// hardly more than a shallow one. Only its own sections belong in it.
class SectionColumn : public Sprite {
public:
    explicit SectionColumn(const Rect& extent) : m_extent(extent) {}

    /// Adds a section at `position`, below the last one.
    SceneSection& addSection(Point position);

protected:
    void draw(engine::Painter& painter) override;

private:
    Rect m_extent;
};

} // namespace ruvid::mine
