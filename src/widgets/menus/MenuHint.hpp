#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::widgets {

class TutorialImg;

/// Draws a new player to a button of the bottom menu, with an arrow and perhaps a flashing frame.
class MenuHint : public Sprite {
public:
    struct Step {
        /// How the step is reported to analytics.
        const char* stepID;
        const char* uiName;

        /// The frame's clip; empty for none.
        std::string_view clip;
    };

    /// The button must be a sibling.
    MenuHint(const DisplayObject& button, Step step);

    void show();

    /// Reports the step as passed, unless it has a frame that was never shown.
    void hide();

private:
    const DisplayObject& m_button;
    Step m_step;
    TutorialImg& m_arrow;
    std::shared_ptr<DisplayObject> m_frame;
};

} // namespace ruvid::widgets
