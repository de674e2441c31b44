#pragma once

#include "platform/core/Time.hpp"
#include "platform/graphics/Input.hpp"

#include <span>

namespace ruvid::engine {

class DisplayObject;

/// One finger on the screen. Positions are in stage coordinates.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    Point position;
    Point previousPosition;
    Point startPosition;
    Microseconds time{}; ///< Of its last change, on the monotonic clock.

    [[nodiscard]] Point locationIn(const DisplayObject& space) const;

    /// The way since the previous position, and since the start.
    [[nodiscard]] Point movementIn(const DisplayObject& space) const;
    [[nodiscard]] Point travelIn(const DisplayObject& space) const;
};

/// An event that goes from the object under the pointer up through its ancestors.
class BubblingEvent {
public:
    /// Keeps the event from the objects further up.
    void stopPropagation() { m_stopped = true; }
    [[nodiscard]] bool isStopped() const { return m_stopped; }

private:
    bool m_stopped = false;
};

/// Says that one touch has changed. A touch stays with the object on which it began, wherever it moves.
struct TouchEvent : BubblingEvent {
    Touch touch;

    /// The fingers on the object that hears this, or below it, in the order in which they came down.
    /// This one is among them.
    std::span<const Touch> touches;

    /// The object on which the touch began.
    DisplayObject* target = nullptr;

    /// Set by a listener whose drag has begun: the objects below it get the phase `Cancelled`, and no more
    /// of this touch, which will not count as a tap.
    bool captured = false;
};

struct WheelEvent : BubblingEvent {
    Point position;     ///< In stage coordinates.
    double notches = 0; ///< Positive away from the player: scroll up, or zoom in.
};

} // namespace ruvid::engine

namespace ruvid {
using engine::Touch;
using engine::TouchEvent;
using engine::WheelEvent;
} // namespace ruvid
