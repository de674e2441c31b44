#pragma once

#include "platform/graphics/Geometry.hpp"

/// The measures that the parts of the mine scene agree on, in scene units from its top left corner.
namespace ruvid::mine::layout {

inline constexpr double sceneWidth = 1080;

/// Where the ground begins.
inline constexpr double surface = 1140;

inline constexpr double shaftLeft = 260;
inline constexpr double shaftPitch = 398;

/// The top of a shaft, or of the place where it will be.
constexpr double shaftTop(int index) {
    return 1410 + shaftPitch * index;
}

/// What stands on the ground, the warehouse and the head of the elevator, reaches no lower than the first
/// shaft.
inline constexpr Rect aboveShafts{0, 0, sceneWidth, shaftTop(0)};

} // namespace ruvid::mine::layout
