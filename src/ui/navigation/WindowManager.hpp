#pragma once

#include "framework/events/Event.hpp"
#include "ui/navigation/ViewData.hpp"

#include <span>

namespace ruvid::ui {

/// Opens and closes the windows by id, above a blocker that they share.
///
/// A request is dropped while the player is dragging (`ScaleManager::canNotClick`).
class WindowManager {
public:
    static constexpr Event<WindowType> ON_WINDOW_OPEN{"onWindowOpen"};
    static constexpr Event<WindowType> ON_WINDOW_CLOSE{"onWindowClose"};

    WindowManager() = delete;

    /// A second registration of an id keeps the first window and alignment, and takes the other options.
    template <typename View>
    static void registWindow(WindowType id, const WindowOptions& options = {}) {
        registWindow(id, ViewContent::of<View>(), options);
    }
    static void registWindow(WindowType id, ViewContent window, const WindowOptions& options = {});

    /// Registers a window that shows other registered windows as its tabs.
    static void registWindowGroup(WindowType id, WindowGroupOptions group, const WindowOptions& options = {});

    static void unRegisterWindow(WindowType id);
    [[nodiscard]] static bool hasWindow(WindowType id);

    /// Null for an id that is not registered. The window is made on first use.
    [[nodiscard]] static ViewData* getWindowData(WindowType id);
    static Window* getWindow(WindowType id);

    /// Also while it is still loading.
    [[nodiscard]] static std::optional<WindowType> currentWindow();

    /// Requests a window without giving it data; none hides the open one.
    static void setCurrentWindow(std::optional<WindowType> id);

    /// `data` is the struct that the window `Receives`; one that is open only takes the data. Without
    /// `hideCurrent` the open window stays beneath.
    static void showWindow(WindowType id, WindowData data = {}, bool hideCurrent = true);

    static void hideWindow(WindowType id);
    static void hideAllWindow();
    static void hideCurrentWindow();
    static void toggleWindow(WindowType id);

    static void setLoadingState(bool loading);

    [[nodiscard]] static bool isOpen(WindowType id);
    [[nodiscard]] static bool isActiving(WindowType id);

    /// Offers these windows as tabs of their groups: only these, or with `update` these as well.
    static void setWindowOpenList(std::span<const WindowType> ids, bool update = false);
    static void setWindowOpen(WindowType id, bool open);

    /// Withdraws these windows: groups and single-show windows are hidden, members lose their tabs.
    static void closeOpenWindows(std::span<const WindowType> ids);
};

} // namespace ruvid::ui

namespace ruvid {
using ui::WindowManager;
}
