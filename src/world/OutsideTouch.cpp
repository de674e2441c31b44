/*
 * Listens to the whole stage while a pop-up is open, and calls the owner back once a touch ends
 * outside it.
 */
#include "world/OutsideTouch.hpp"

#include "ui/stage/StageManager.hpp"

namespace ruvid::world {

void OutsideTouch::watch() {
    StageManager::gpuStage().touched.connect({this, &OutsideTouch::onTouch});
}

void OutsideTouch::stop() {
    StageManager::gpuStage().touched.disconnectAll(this);
}

void OutsideTouch::onTouch(TouchEvent& event) {
    if (event.touch.phase != TouchPhase::Ended)
        return;
    if (m_popUp.stage() && m_popUp.objectAt(event.touch.locationIn(m_popUp)))
        return;
    // Stops before the callback, so one watch dismisses only once.
    stop();
    m_dismiss();
}

} // namespace ruvid::world
