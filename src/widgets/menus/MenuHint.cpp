/*
 * Points an arrow at a button and, if the step names a clip, adds a flashing frame; hiding removes
 * both and may report the step to analytics.
 */
#include "widgets/menus/MenuHint.hpp"

#include "sdk/analytics/FirebaseManager.hpp"
#include "ui/resources/TextureResource.hpp"
#include "ui/style/StyleManager.hpp"
#include "widgets/tutorial/TutorialImg.hpp"

namespace ruvid::widgets {

namespace {

constexpr double flashRate = 4;

} // namespace

MenuHint::MenuHint(const DisplayObject& button, Step step)
    : m_button(button), m_step(step), m_arrow(add<TutorialImg>()) {
    setTouchable(false);
}

void MenuHint::show() {
    m_arrow.showTutorial(m_button);
    if (m_step.clip.empty())
        return;
    // The frame is made once and held after `hide` detaches it, so a non-null pointer also tells
    // `hide` that the frame has been shown.
    if (!m_frame) {
        m_frame =
            StyleManager::resource().createMovieClip(m_step.clip, flashRate, m_button.x(), m_button.y());
        m_frame->centerPivot();
    }
    addChildAt(m_frame, 0);
}

void MenuHint::hide() {
    m_arrow.hideTutorial();
    if (m_frame)
        m_frame->removeFromParent();
    if (m_frame || m_step.clip.empty())
        sdk::FirebaseManager::instance().event("Tutorial_Pass", "stepID", m_step.stepID, "uiName",
                                               m_step.uiName);
}

} // namespace ruvid::widgets
