#pragma once

#include "engine/display/DisplayObject.hpp"

/// The factories take a measure of 0 to mean "as it is".
namespace ruvid::ui {

inline void resizeWhereGiven(DisplayObject& object, Size size) {
    if (size.width != 0)
        object.setWidth(size.width);
    if (size.height != 0)
        object.setHeight(size.height);
}

inline void moveWhereGiven(DisplayObject& object, Point position) {
    if (position.x != 0)
        object.setX(std::trunc(position.x));
    if (position.y != 0)
        object.setY(std::trunc(position.y));
}

} // namespace ruvid::ui
