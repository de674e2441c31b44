/*
 * Holds an arrow and an optional flashing frame in a sprite that stays invisible until `show`. The
 * frame is made at the first showing and its pointer is never cleared, which is how `hide` knows
 * that a framed step has been seen.
 */
#include "widgets/tutorial/ButtonHint.hpp"

#include "sdk/analytics/FirebaseManager.hpp"
#include "ui/resources/TextureResource.hpp"
#include "ui/style/StyleManager.hpp"
#include "widgets/tutorial/TutorialImg.hpp"

namespace ruvid::widgets {

namespace {

constexpr double flashRate = 4;

} // namespace

ButtonHint::ButtonHint(const DisplayObject& button, Step step)
    : m_button(button), m_step(step), m_arrow(add<TutorialImg>()) {
    setVisible(false);
    setTouchable(false);
}

DisplayObject& ButtonHint::addFrame(Sprite& parent, std::string_view clip, const DisplayObject& button) {
    auto& frame = parent.addChild(StyleManager::resource().createMovieClip(clip, flashRate));
    frame.centerPivot();
    frame.setPosition(button.position());

    // Taps have to pass through the frame to the button, even when `parent` itself takes touches.
    frame.setTouchable(false);
    return frame;
}

void ButtonHint::show() {
    if (isVisible())
        return;
    if (!m_frame && !m_step.clip.empty()) {
        m_frame = &addFrame(*this, m_step.clip, m_button);
        // `addFrame` appends the frame, so it is moved behind the arrow that the constructor
        // added.
        setChildIndex(*m_frame, 0);
    }
    m_arrow.showTutorial(m_button, m_step.arrowOffset);
    setVisible(true);
}

void ButtonHint::hide() {
    m_arrow.hideTutorial();
    setVisible(false);
    if (m_frame || m_step.clip.empty())
        sdk::FirebaseManager::instance().event("Tutorial_Pass", "stepID", m_step.stepID, "uiName",
                                               m_step.uiName);
}

} // namespace ruvid::widgets
