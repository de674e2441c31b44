#pragma once

#include "platform/graphics/Geometry.hpp"

/// The parts that stretch, in the skins that several windows use.
namespace ruvid::windows {

/// Of every progress bar's track and fill.
inline constexpr Rect barGrid{18, 16, 204, 4};

/// Of the rounded boxes behind rows and tables.
inline constexpr Rect boxGrid{40, 40, 40, 40};

} // namespace ruvid::windows
