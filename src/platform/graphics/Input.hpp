#pragma once

#include "platform/graphics/Geometry.hpp"

namespace ruvid::platform {

enum class TouchPhase {
    Hover, ///< The mouse moves with no button held.
    Began,
    Moved,
    Ended,
    Cancelled, ///< The touch is over for whoever hears this, and must trigger nothing.
};

/// A finger, or the mouse acting as one. The position is on the screen of `AppWindow`.
struct PointerInput {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    Point position;
};

struct WheelInput {
    Point position;
    double notches = 0; ///< Positive away from the player.
};

/// The keys that edit text. Letters arrive as text, and the back key through the life cycle.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Tab };

} // namespace ruvid::platform

namespace ruvid {
using platform::Key;
using platform::TouchPhase;
} // namespace ruvid
