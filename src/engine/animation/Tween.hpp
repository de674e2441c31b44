#pragma once

#include "engine/animation/Ease.hpp"
#include "platform/core/Callback.hpp"
#include "platform/core/Time.hpp"

#include <optional>

namespace ruvid::engine {

class DisplayObject;
class Timeline;

/// The properties that a tween moves. `scale` stands for both `scaleX` and `scaleY`.
struct TweenValues {
    std::optional<double> x, y, scale, scaleX, scaleY, rotation, alpha, width, height;
};

/// Moves properties of a display object, or any number, over time. It starts with the next frame, runs by
/// itself and ends with its object; this handle is needed only to cancel it.
///
///     Tween::to(coin, 0.3s, {.x = 10, .alpha = 0}).ease(Ease::Linear).then({this, &Purse::credit});
///     m_bob = Tween::to(arrow, 0.4s, {.y = 20}).thenTo(0.4s, {.y = 0}).repeat();
///
/// A tween that starts on a property takes it over from an earlier one. An earlier one that is left with
/// nothing to move is cancelled.
class Tween {
public:
    /// A handle to no tween.
    Tween() = default;

    static Tween to(DisplayObject& object, Seconds duration, const TweenValues& targets);

    /// The values are added to those that the object has when the tween starts.
    static Tween by(DisplayObject& object, Seconds duration, const TweenValues& offsets);

    /// Hands each value on the way to `apply`, and ends with its owner.
    static Tween number(double from, double to, Seconds duration, Callback<void(double)> apply);

    /// Cancels every tween of `object`.
    static void cancelAll(const DisplayObject& object);
    [[nodiscard]] static bool isTweening(const DisplayObject& object);

    /// The easing of the step added last; `Ease::QuadOut` unless set.
    Tween ease(Ease ease) const;

    /// Waits before the first step.
    Tween delay(Seconds delay) const;

    /// Further steps, which make a timeline: each starts when the one before it has ended.
    Tween thenTo(Seconds duration, const TweenValues& targets) const;
    Tween thenWait(Seconds duration) const;

    /// Called when the step added last has ended.
    Tween then(Callback<> onComplete) const;

    /// Called in each frame in which something has moved.
    Tween onUpdate(Callback<> onUpdate) const;

    /// Goes through the steps again and again, until cancelled.
    Tween repeat() const;

    /// Stops where it is, without calling back. Does nothing once the tween has ended.
    void cancel() const;

    /// False from just before the last step's callback.
    [[nodiscard]] bool isRunning() const;

private:
    explicit Tween(std::weak_ptr<Timeline> timeline) : m_timeline(std::move(timeline)) {}

    template <typename Change>
    Tween with(Change change) const;

    std::weak_ptr<Timeline> m_timeline;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::Tween;
}
