#pragma once

#include "platform/core/Callback.hpp"

#include <functional>
#include <span>
#include <string_view>

namespace ruvid::bench {

/// A window or the world map, and how the running game gets there from a full mine.
struct View {
    std::string_view name;
    std::function<void()> open;
    std::function<bool()> isOpen;

    /// Opens the window from which alone this one is reached, if there is such a one.
    Callback<> openParent;
};

[[nodiscard]] std::span<const View> allViews();

/// Closes whichever of them is open.
void backToMine();

} // namespace ruvid::bench
