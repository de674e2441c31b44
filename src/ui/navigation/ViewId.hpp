#pragma once

#include "config/constants/ScreenType.hpp"
#include "config/constants/WindowType.hpp"

#include <compare>

namespace ruvid::ui {

/// What a navigator knows a view by: a `WindowType`, a `ScreenType`, or any number for a screen's sub-view.
struct ViewId {
    int value = 0;

    constexpr ViewId() = default;
    constexpr ViewId(int id) : value(id) {}
    constexpr ViewId(WindowType id) : value(static_cast<int>(id)) {}
    constexpr ViewId(ScreenType id) : value(static_cast<int>(id)) {}

    constexpr auto operator<=>(const ViewId&) const = default;

    [[nodiscard]] constexpr WindowType window() const { return static_cast<WindowType>(value); }
    [[nodiscard]] constexpr ScreenType screen() const { return static_cast<ScreenType>(value); }
};

} // namespace ruvid::ui
