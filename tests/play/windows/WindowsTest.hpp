#pragma once

#include "play/mine/MineTest.hpp"
#include "ui/controls/GButton.hpp"
#include "ui/windows/Window.hpp"

namespace ruvid::test {

/// The whole game, with a hand for opening the mine's windows and for watching their videos.
class WindowsTest : public MineTest {
protected:
    static void openUpgrade(StationId station);
    static void openManagers(StationId station);
    static void openFromMenu(std::string_view button, WindowType id);

    /// The topmost open one, for searches that are not to find the mine behind it.
    [[nodiscard]] static Window* window();
    static void closeWindow();

    /// The topmost button of the window that reads `caption`.
    [[nodiscard]] static Button& button(std::string_view caption);

    /// Plays the ad network's video that a phone has been asked for: to its end, or not far enough.
    static void watchVideo();
    static void skipVideo();

    /// Has a boost of the shop start.
    static void useBoost(int itemId);

private:
    static void playVideo(Seconds duration);
};

} // namespace ruvid::test
