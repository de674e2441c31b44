#pragma once

#include "play/mine/MineTest.hpp"
#include "ui/controls/GButton.hpp"
#include "ui/windows/Window.hpp"

namespace ruvid::test {

/// The whole game, with a hand for opening the mine's windows.
class WindowsTest : public MineTest {
protected:
    static void openUpgrade(StationId station);
    static void openManagers(StationId station);

    /// The topmost button of the window that reads `caption`.
    [[nodiscard]] static Button& button(std::string_view caption);

    /// Has a boost of the shop start.
    static void useBoost(int itemId);
};

} // namespace ruvid::test
