/*
 * Draws one tinted quad as large as the layout, resizes it on `RESIZED`, and passes the end of a
 * touch on to the callback.
 */
#include "ui/stage/StageModalBlocker.hpp"

#include "framework/events/NResponder.hpp"
#include "ui/stage/ResizeManager.hpp"
#include "ui/stage/StageManager.hpp"

namespace ruvid::ui {

StageModalBlocker::StageModalBlocker(Callback<> onTouchEnded, Color color, double alpha)
    : m_quad(add<Quad>(Size(), color)), m_onTouchEnded(std::move(onTouchEnded)) {
    setName("modalBlocker");
    m_quad.setAlpha(alpha);
    // Sizes the quad at once, as it starts empty and the event tells of later changes alone.
    cover();
    NResponder::add(ResizeManager::RESIZED, {this, &StageModalBlocker::cover});
}

void StageModalBlocker::onTouch(TouchEvent& event) {
    if (event.touch.phase == TouchPhase::Ended)
        m_onTouchEnded();
}

void StageModalBlocker::cover() {
    m_quad.setSize(StageManager::stageLayoutSize());
}

} // namespace ruvid::ui
