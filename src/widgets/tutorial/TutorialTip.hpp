#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::ui {
class GLabel;
}

namespace ruvid::widgets {

/// The tutorial's pointer: an animated mark, over a line of text if the step has one.
class TutorialTip : public Sprite {
public:
    TutorialTip();

    /// Marks the middle of an area of its parent.
    void show(std::string_view tip, const Rect& bounds);

private:
    ui::GLabel& m_label;
};

} // namespace ruvid::widgets
