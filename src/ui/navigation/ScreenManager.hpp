#pragma once

#include "ui/navigation/ViewData.hpp"

namespace ruvid::ui {

class Screen;

/// Opens the full-size screens by id. A screen hides the one before it, and announces
/// `ApplicationCMD::SCREEN_ENTER` once it is open.
class ScreenManager {
public:
    ScreenManager() = delete;

    /// A second registration of an id is ignored.
    template <typename View>
    static void registScreen(ScreenType id) {
        registScreen(id, ViewContent::of<View>());
    }
    static void registScreen(ScreenType id, ViewContent screen);
    static void unRegisterScene(ScreenType id);
    [[nodiscard]] static bool hasScene(ScreenType id);

    /// Makes the screen on first use. Null when the view is not a `Screen`.
    static Screen* getScene(ScreenType id);

    /// Also while it is still loading.
    [[nodiscard]] static std::optional<ScreenType> currentScreen();
    [[nodiscard]] static std::optional<ScreenType> previousScreen();

    /// None hides the current screen.
    static void setCurrentScreen(std::optional<ScreenType> id);
    static void showScreen(ScreenType id, WindowData data = {});
    static void hideScreen(ScreenType id);

    [[nodiscard]] static bool loadingState();
    static void setLoadingState(bool loading);
    static void hideLoading();

    [[nodiscard]] static bool isOpen(ScreenType id);
    [[nodiscard]] static bool isActiving(ScreenType id);
};

} // namespace ruvid::ui

namespace ruvid {
using ui::ScreenManager;
}
