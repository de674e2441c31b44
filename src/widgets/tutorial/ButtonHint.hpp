#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::widgets {

class TutorialImg;

/// Draws a new player to a button, with an arrow and perhaps a flashing frame.
class ButtonHint : public Sprite {
public:
    struct Step {
        /// How the step is reported to analytics.
        const char* stepID;
        const char* uiName;

        /// The frame's clip; empty for none.
        std::string_view clip;

        /// From the arrow's usual place.
        Point arrowOffset;
    };

    /// The button must be a sibling.
    ButtonHint(const DisplayObject& button, Step step);

    /// Adds the flashing frame alone, around a button that is in `parent`.
    static DisplayObject& addFrame(Sprite& parent, std::string_view clip, const DisplayObject& button);

    /// A hint that shows already stays as it is.
    void show();

    /// Reports the step as passed, unless it has a frame that was never shown.
    void hide();

private:
    const DisplayObject& m_button;
    Step m_step;
    TutorialImg& m_arrow;

    /// Made when it is first shown.
    DisplayObject* m_frame = nullptr;
};

} // namespace ruvid::widgets
