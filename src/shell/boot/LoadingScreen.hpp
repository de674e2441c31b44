#pragma once

#include "platform/core/Timer.hpp"
#include "ui/windows/Screen.hpp"

namespace ruvid::shell {

/// The first screen. It brings in the logo while the global textures and the fonts load; then it has the
/// device identified, applies the server list's login switches, and lets the game begin.
class LoadingScreen : public Screen {
public:
    /// The texture that `ResourceManager` must have for it.
    static constexpr const char* logoName = "Logo";

    LoadingScreen();

    /// What it calls, once, when it is done.
    static void setOnAllInit(Callback<> onAllInit);

protected:
    void onTextureLoaded() override;

private:
    void showLogo();

    platform::Timer m_logoDelay;
};

} // namespace ruvid::shell
