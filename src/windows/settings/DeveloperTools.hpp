#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::windows {

/// The buttons that the settings have only for developers: for the wallet, the save archive and the debug
/// panel.
class DeveloperTools : public Sprite {
public:
    explicit DeveloperTools(double width);
};

} // namespace ruvid::windows
