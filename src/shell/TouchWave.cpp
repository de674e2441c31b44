/*
 * Plays one hidden clip at the spot where a touch ends, and hides it again when the clip
 * completes.
 */
#include "shell/TouchWave.hpp"

#include "engine/display/Stage.hpp"
#include "ui/resources/TextureResource.hpp"
#include "ui/style/StyleManager.hpp"

namespace ruvid::shell {

namespace {

constexpr double frameRate = 40;

} // namespace

TouchWave::TouchWave() : MovieClip(StyleManager::resource().getTextures("EffectWave"), frameRate) {
    centerPivot();
    setTouchable(false);
    setVisible(false);
    setLoop(false);
    stop();
    completed.connect({this, [this] { setVisible(false); }});
}

void TouchWave::onAddedToStage() {
    MovieClip::onAddedToStage();
    // The wave itself is not touchable, so it can't catch touches meant for what lies beneath it;
    // it listens to the stage instead.
    stage()->touched.connect({this, &TouchWave::onStageTouch});
}

void TouchWave::onStageTouch(const TouchEvent& event) {
    if (event.touch.phase != TouchPhase::Ended)
        return;
    // A position is counted in the parent's coordinates, so the touch is converted to those.
    setPosition(event.touch.locationIn(*parent()));
    setVisible(true);
    play();
}

} // namespace ruvid::shell
