#pragma once

#include "engine/display/MovieClip.hpp"

namespace ruvid::shell {

/// The ripple where a finger has left the screen. There is one: a touch that ends while it plays moves it.
class TouchWave : public MovieClip {
public:
    TouchWave();

protected:
    void onAddedToStage() override;

private:
    void onStageTouch(const TouchEvent& event);
};

} // namespace ruvid::shell
