#pragma once

#include "engine/animation/Tween.hpp"
#include "engine/display/DisplayObject.hpp"

namespace ruvid::ui {

/// Lets the player drag, pinch and fling a container that is larger than the screen, which it always keeps
/// covered. The container's parent must lie unscaled at the layout's origin.
///
/// It does not listen by itself: the owner hands it the container's touches and wheel events.
class ScaleManager : public Owner {
public:
    enum class Phase { HOVER, ENDED, NEEDDRAG, NEEDSCALE };
    using enum Phase;

    /// Whether a touch is being used to move or zoom, and 100 ms more. Taps must be ignored meanwhile.
    [[nodiscard]] static bool canNotClick();
    static void setCanNotClick(bool locked);
    static void clearFlag() { setCanNotClick(false); }

    /// A value of 0 stands for the default: zooming from 0.5 to 1.5, the container's present size, the
    /// stage's layout. The container cannot be zoomed out further than it covers the layout.
    explicit ScaleManager(DisplayObject& container, double smallScale = 0, double bigScale = 0,
                          double containerWidth = 0, double containerHeight = 0, double layoutWidth = 0,
                          double layoutHeight = 0);

    /// Takes all touches of an event, does what they ask for and says what that was.
    Phase getPhase(std::span<const Touch> touches);

    /// Zooms about the pointer or, without `canScaled`, scrolls. `dragEndFunc` follows.
    void turnWheel(const WheelEvent& event);

    void dragMap(const Touch& touch);
    void scaleMap(std::span<const Touch> touches);
    void endHandler();

    /// Whether any of a block can be seen whose top left corner is at `child`, a child of the container.
    [[nodiscard]] bool checkVisible(const DisplayObject& child, double blockWidth, double blockHeight) const;

    [[nodiscard]] double smallScale() const { return m_smallScale; }
    [[nodiscard]] double bigScale() const { return m_bigScale; }

    bool canScaled = true;

    /// Called when a fling ends or is cut short.
    Callback<> dragEndFunc;

    /// After every move or zoom of the container, also in each frame of a fling.
    Signal<> moved;

protected:
    void throwTo(Point target, Seconds duration);
    void verticalAutoScrollTween_onComplete();

private:
    struct Drag {
        Point start;
        Point finger; ///< Where the finger last moved the container.
        Point samplePosition;
        Milliseconds sampleTime;
    };

    struct Pinch {
        double scale;
        double distance;
        Point position;
        Point anchor; ///< From the container's origin to the middle between the fingers.
    };

    void follow(Point finger);
    void place(Point position, double scale);
    [[nodiscard]] Point farthest(double scale) const;
    [[nodiscard]] Point clamped(Point position, double scale) const;

    std::shared_ptr<DisplayObject> m_container;
    Size m_layout;
    Size m_content;
    double m_smallScale;
    double m_bigScale;
    std::optional<Drag> m_drag;
    std::optional<Pinch> m_pinch;
    std::optional<Point> m_flingTarget;
    Tween m_fling;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::ScaleManager;
}
