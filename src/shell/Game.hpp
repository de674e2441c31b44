#pragma once

#include "engine/display/Sprite.hpp"
#include "platform/core/Timer.hpp"

namespace ruvid::shell {

/// The root of the display, which holds the layers. It shows the loading screen, then sets up the styles, the
/// alerts, the windows and the sounds, opens the mine, and from there on follows the device's life cycle.
/// The sounds are heard while the game is active and its window is shown.
class Game : public Sprite {
public:
    /// Call it once, when the resources are up to date and the game tables are in.
    void start();

private:
    void initGame();
    void enterGame();

    void onGameDeactivate();
    void onGameActive();
    void onIosSuspend();
    void onBack();

    /// A minimised window is silent, but the game stays active: the mine works on.
    void onWindowHidden();
    void onWindowShown();
    [[nodiscard]] static bool isHeard();

    /// Runs while another press of the back key would quit.
    platform::Timer m_backTime;
};

} // namespace ruvid::shell
