#pragma once

#include "platform/graphics/Geometry.hpp"

namespace ruvid::engine {
class DisplayObject;
}

/// The named colours of the game's texts, and the filters that show an object as disabled, pressed or shut.
/// An object has one filter at a time.
namespace ruvid::config::ColorUtil {

inline constexpr Color WHITE{0xFFFFFF};
inline constexpr Color LABEL_NORMAL{0xF0E1B6};
inline constexpr Color LABEL_SUBTITLE{0xF1D771};
inline constexpr Color LABEL_YELLOW{0xFFC412};
inline constexpr Color YELLOW{0xFECB00};
inline constexpr Color LIGHT_YELLOW{0xF4E896};
inline constexpr Color RED{0xFF0000};
inline constexpr Color GREEN{0x04E100};

void addDisplayObjectGrayFilter(engine::DisplayObject& object);

/// Clears the object's filter, whichever it is.
void removeDisplayObjectGrayFilter(engine::DisplayObject& object);

/// Scales red, green and blue. A factor of 1 clears the filter.
void addDisplayObjectLight(engine::DisplayObject& object, float factor = 1);
void addDisplayObjectHigtLightFilter(engine::DisplayObject& object);
void addDisplayObjectLowLightFilter(engine::DisplayObject& object);

} // namespace ruvid::config::ColorUtil

namespace ruvid {
namespace ColorUtil = config::ColorUtil;
}
