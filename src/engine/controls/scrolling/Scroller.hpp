#pragma once

#include "engine/animation/AnimationClock.hpp"
#include "engine/controls/Control.hpp"
#include "engine/controls/scrolling/ScrollMotion.hpp"

namespace ruvid::engine {

class ScrollBar;

enum class ScrollPolicy {
    Off,
    /// Only while there is more than fits.
    Auto,
    On,
};

/// A window onto content that is larger than it. A drag or the wheel scrolls; a throw coasts on.
/// Once a touch has become a drag, whatever it began on is let go of and does not trigger.
class Scroller : public Control, private Animated {
public:
    explicit Scroller(Size size);

    /// Both are `Auto` at first.
    void setScrollPolicy(ScrollPolicy horizontal, ScrollPolicy vertical);

    /// Whether a thumb shows while the content moves up or down.
    void setScrollBarShown(bool shown);

    /// The point of the content that lies in the top-left corner, in whole units.
    [[nodiscard]] Point scrollPosition() const;
    void setScrollPosition(Point position);
    [[nodiscard]] Point maxScrollPosition() const;

protected:
    /// The sprite that moves. Its children are the content.
    [[nodiscard]] Sprite& viewPort() const { return m_viewPort; }
    [[nodiscard]] virtual Size contentSize() const;

    /// Brings the content in line with the scroll position.
    virtual void layOutContent() {}

    void layout() override;
    void onTouch(TouchEvent& event) override;
    void onWheel(WheelEvent& event) override;
    void onRemovedFromStage() override;
    [[nodiscard]] DisplayObject* hitTest(Point point) override;

private:
    struct Axis {
        double Point::*coordinate;
        ScrollPolicy policy = ScrollPolicy::Auto;
        ScrollMotion motion;

        [[nodiscard]] bool scrolls() const;
    };

    void advance(Seconds elapsed) override;
    void updateLimits();
    void beginTouch(const Touch& touch);
    void moveTouch(TouchEvent& event);
    void endTouch(Seconds now);
    [[nodiscard]] Axis& vertical() { return m_axes[1]; }

    Sprite& m_viewPort;
    ScrollBar& m_scrollBar;
    std::array<Axis, 2> m_axes{{{&Point::x}, {&Point::y}}};
    std::optional<int> m_finger;
    bool m_dragging = false;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::ScrollPolicy;
}
