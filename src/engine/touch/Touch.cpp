/*
 * Gives a touch's place and ways in an object's own coordinates, converting both ends before
 * subtracting, so that the object's scale and rotation count.
 */
#include "engine/touch/Touch.hpp"

#include "engine/display/DisplayObject.hpp"

namespace ruvid::engine {

Point Touch::locationIn(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

Point Touch::movementIn(const DisplayObject& space) const {
    return locationIn(space) - space.globalToLocal(previousPosition);
}

Point Touch::travelIn(const DisplayObject& space) const {
    return locationIn(space) - space.globalToLocal(startPosition);
}

} // namespace ruvid::engine
