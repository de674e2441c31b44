#pragma once

#include "config/constants/ScreenType.hpp"
#include "ui/resources/ResourcePath.hpp"

/// The texture group that the account dialogs and the server window share.
namespace ruvid::shell::LoginTextures {

inline constexpr ScreenType id = ScreenType::QUICK_LOGIN_SCREEN;

[[nodiscard]] inline ResourcePath::Addresses addresses() {
    return ResourcePath::getTextureDictionary("quickLogin");
}

} // namespace ruvid::shell::LoginTextures
