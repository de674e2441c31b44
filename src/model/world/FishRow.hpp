#pragma once

#include "platform/core/Time.hpp"
#include "platform/graphics/Geometry.hpp"

#include <string>

namespace ruvid::model {

/// A decoration that moves over the world map or the sky of a mine: a ship, a flag, a cloud, a fish.
struct FishRow {
    int id = 0;
    /// "world", or "field" and the number of a mine scene.
    std::string scene;
    /// The picture.
    std::string intro;
    Point from;
    Point to;
    double scale = 1;
    double rotation = 0;
    /// It moves back too.
    bool playback = false;
    Seconds time{};
    /// It fades in at the start and out at the end.
    bool fadeend = false;
};

} // namespace ruvid::model
