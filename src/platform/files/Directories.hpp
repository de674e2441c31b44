#pragma once

#include "platform/core/SingletonFactory.hpp"

#include <filesystem>

namespace ruvid::platform {

/// Where the game's files lie. Each starts as the system's usual place; none is made until it is written to.
class Directories : public Singleton<Directories> {
public:
    Directories();

    /// Holds `media/`: beside the executable when built, in the shared data folder when installed.
    std::filesystem::path application;

    /// Private to the game: the save, the credentials and downloaded resources.
    std::filesystem::path storage;

    /// Holds the player's `settings.json`.
    std::filesystem::path configuration;

    /// The player's home.
    std::filesystem::path user;
};

} // namespace ruvid::platform
