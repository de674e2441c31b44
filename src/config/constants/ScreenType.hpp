#pragma once

namespace ruvid::config {

/// The ids that screens are registered and made current by.
enum class ScreenType {
    LOADING_SCREEN = 1,
    QUICK_LOGIN_SCREEN = 2, ///< Reserved.
    GAMEWORLD_SCREEN = 3,   ///< The mine.
    WORLD_SCREEN = 4,       ///< The world map.
};

} // namespace ruvid::config

namespace ruvid {
using config::ScreenType;
}
