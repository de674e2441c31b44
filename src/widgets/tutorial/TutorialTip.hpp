#pragma once

#include "engine/display/Sprite.hpp"

#include <optional>

namespace ruvid::ui {
class GLabel;
}

namespace ruvid::widgets {

/// The tutorial's pointer: a tapping hand in front of a box for the step's words. The box shows whenever the
/// step has words to say, even none; it stays out of the way of the steps that have nothing at all.
///
/// It stays at the corner of its parent, so that an area of the parent is one of its own.
class TutorialTip : public Sprite {
public:
    TutorialTip();

    /// Marks the middle of an area; one that lies below the screen is marked higher up, within reach. The
    /// hand is drawn upright whichever way the step would have it point.
    void show(const std::optional<std::string>& tip, int direction, const Rect& bounds);

private:
    Sprite& m_box;
    ui::GLabel& m_label;
    DisplayObject& m_clip;
};

} // namespace ruvid::widgets
