/*
 * Feeds touches and wheel turns into one ScrollMotion per axis and shows the result by shifting
 * the view port by the negated scroll position. That shift happens only in `layout`, so
 * `invalidate` follows a drag, a jump and each step of the animation. A release or a wheel turn
 * starts the animation clock, and `advance` switches it off once neither axis moves. Limits depend
 * on the content's size and are refreshed before a touch, a wheel turn or a jump uses them.
 */
#include "engine/controls/scrolling/Scroller.hpp"

#include "engine/controls/scrolling/ScrollBar.hpp"

#include <cmath>

namespace ruvid::engine {

namespace {

/// Both in stage units, so that they feel the same however the content is scaled.
constexpr double dragThreshold = 8;
constexpr double wheelStep = 60;

} // namespace

bool Scroller::Axis::scrolls() const {
    return policy == ScrollPolicy::On || (policy == ScrollPolicy::Auto && motion.limit() > 0);
}

Scroller::Scroller(Size size) : m_viewPort(add<Sprite>()), m_scrollBar(add<ScrollBar>()) {
    setSize(size);
}

void Scroller::setScrollPolicy(ScrollPolicy horizontal, ScrollPolicy vertical) {
    m_axes[0].policy = horizontal;
    m_axes[1].policy = vertical;
}

void Scroller::setScrollBarShown(bool shown) {
    m_scrollBar.setVisible(shown);
}

Point Scroller::scrollPosition() const {
    return {std::round(m_axes[0].motion.position()), std::round(m_axes[1].motion.position())};
}

void Scroller::setScrollPosition(Point position) {
    updateLimits();
    for (Axis& axis : m_axes)
        axis.motion.jumpTo(position.*axis.coordinate);
    invalidate();
}

Point Scroller::maxScrollPosition() const {
    const Size content = contentSize();
    const Size view = layoutSize();
    return {std::max(content.width - view.width, 0.0), std::max(content.height - view.height, 0.0)};
}

// The far edges count, not the extent: content from x = 20 to 120 is 120 wide here, because
// position 0 shows the view port's origin.
Size Scroller::contentSize() const {
    const Rect content = m_viewPort.localBounds();
    return {content.right(), content.bottom()};
}

void Scroller::updateLimits() {
    const Point limits = maxScrollPosition();
    for (Axis& axis : m_axes)
        axis.motion.setLimit(limits.*axis.coordinate);
}

void Scroller::layout() {
    updateLimits();
    const Point position = scrollPosition();
    layOutContent();
    // Laying the content out may have shown it to have another size.
    updateLimits();
    // The content was laid out for `position`, which is also used below; if the new limits have
    // moved it, another pass is needed to catch up.
    if (scrollPosition() != position)
        invalidate();

    setClipRect(localBounds());
    m_viewPort.setPosition(Point() - position);
    m_scrollBar.place(layoutSize(), vertical().motion);
}

DisplayObject* Scroller::hitTest(Point point) {
    if (!localBounds().contains(point))
        return nullptr;
    const bool isRushing =
        std::ranges::any_of(m_axes, [](const Axis& axis) { return axis.motion.isRushing(); });
    DisplayObject* const child = isRushing ? nullptr : Control::hitTest(point);
    // Falling back to the scroller lets a drag start in the gaps between children too.
    return child ? child : this;
}

void Scroller::onTouch(TouchEvent& event) {
    const Touch& touch = event.touch;
    // Only one finger scrolls; others that begin meanwhile are ignored until `endTouch`.
    if (touch.phase == TouchPhase::Began && isEnabled() && !m_finger)
        beginTouch(touch);
    else if (touch.id == m_finger && touch.phase == TouchPhase::Moved)
        moveTouch(event);
    else if (touch.id == m_finger && touch.phase != TouchPhase::Hover)
        endTouch(touch.time);
}

void Scroller::beginTouch(const Touch& touch) {
    m_finger = touch.id;
    updateLimits();
    for (Axis& axis : m_axes)
        if (axis.scrolls())
            axis.motion.grab(touch.locationIn(*this).*axis.coordinate, touch.time);
}

void Scroller::moveTouch(TouchEvent& event) {
    const Touch& touch = event.touch;
    const Point travel = touch.position - touch.startPosition;
    // Once set it stays set, even if the finger returns to its start. With only the vertical axis
    // scrolling, 9 units sideways and 5 down start nothing, while 9 down do, unless the touch is
    // already captured.
    m_dragging = m_dragging || (!event.captured && std::ranges::any_of(m_axes, [&](const Axis& axis) {
                     return axis.scrolls() && std::abs(travel.*axis.coordinate) > dragThreshold;
                 }));
    if (!m_dragging)
        return;

    event.captured = true;
    // A scroller further up would follow the same finger.
    event.stopPropagation();
    for (Axis& axis : m_axes)
        axis.motion.dragTo(touch.locationIn(*this).*axis.coordinate, touch.time);
    m_scrollBar.flash();
    invalidate();
}

void Scroller::endTouch(Seconds now) {
    m_finger.reset();
    m_dragging = false;
    for (Axis& axis : m_axes)
        axis.motion.release(now);
    setAnimated(true);
}

void Scroller::onWheel(WheelEvent& event) {
    updateLimits();
    Axis& axis = vertical().scrolls() ? vertical() : m_axes[0];
    if (!isEnabled() || !axis.scrolls())
        return;
    // The root of the determinant is the mean scale on the stage: at scale 2 a notch glides 30
    // local units, which show as 60.
    const double scale = std::sqrt(std::abs(globalTransform().determinant()));
    axis.motion.glideBy(-event.notches * wheelStep / scale);
    event.stopPropagation();
    setAnimated(true);
}

void Scroller::advance(Seconds elapsed) {
    if (std::ranges::none_of(m_axes, [](const Axis& axis) { return axis.motion.isMoving(); })) {
        setAnimated(false);
        return;
    }
    for (Axis& axis : m_axes)
        axis.motion.advance(elapsed);
    m_scrollBar.flash();
    invalidate();
}

void Scroller::onRemovedFromStage() {
    // A finger left in `m_finger` would make `onTouch` turn down every later touch that begins.
    m_finger.reset();
    m_dragging = false;
    for (Axis& axis : m_axes)
        axis.motion.jumpTo(axis.motion.position());
    invalidate();
}

} // namespace ruvid::engine
