#pragma once

#include "engine/touch/Touch.hpp"
#include "platform/core/Owner.hpp"

#include <array>
#include <vector>

namespace ruvid::engine {

class Stage;

/// Turns the window's pointer input into touches, taps and wheel events on display objects.
///
/// A touch belongs to the object on which it began and to the ancestors which that had then, so each of them
/// hears its end even when the tree has changed in between.
class TouchProcessor : public Owner {
public:
    TouchProcessor(Stage& stage, Stage& nativeStage);

    /// Ends all touches without effect, as going to the background does.
    void cancelAll();

private:
    /// An object and its ancestors, the object first.
    using Chain = std::vector<std::weak_ptr<DisplayObject>>;

    struct Finger {
        Touch touch;
        Stage* stage;
        Chain chain;
        bool captured = false;

        [[nodiscard]] bool isOn(const DisplayObject& object) const;
    };
    using Fingers = std::vector<std::shared_ptr<Finger>>;

    struct Hit {
        Stage* stage;
        DisplayObject* object;
        Point position;
    };

    void onPointer(const platform::PointerInput& input);
    void onWheel(const platform::WheelInput& input);
    void cancel(int id);
    void forget(int id);
    [[nodiscard]] Hit hitAt(Point screenPoint) const;
    [[nodiscard]] std::shared_ptr<Finger> fingerAt(const platform::PointerInput& input) const;
    [[nodiscard]] std::shared_ptr<Finger> findFinger(int id) const;

    /// `fingers` are all that are down, `finger` included. They are a copy, since a listener may cancel them.
    static void dispatch(Finger& finger, Fingers fingers);
    static void capture(Finger& finger, std::size_t captor, TouchEvent event, const Fingers& fingers);
    static void deliver(DisplayObject& object, TouchEvent& event, const Fingers& fingers);
    static void deliverTaps(const Finger& finger, std::size_t reached);

    std::array<Stage*, 2> m_stages; ///< From the top down.
    Fingers m_fingers;
};

} // namespace ruvid::engine
