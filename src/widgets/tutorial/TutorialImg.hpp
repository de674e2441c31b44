#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::widgets {

/// A hint: an arrow that bobs over a button and locks nothing. Add it to the button's own parent.
class TutorialImg : public Sprite {
public:
    TutorialImg();

    /// Puts the arrow over `target`, in place of any shown before. The target's position must be its centre,
    /// as a `ui::GButton`'s is; for any other object, `offset` leads there.
    void showTutorial(const DisplayObject& target, Point offset = {});

    void hideTutorial();
};

} // namespace ruvid::widgets
