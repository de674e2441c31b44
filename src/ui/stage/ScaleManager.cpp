/*
 * Turns touches and wheel notches into the position and scale of one container that is larger than
 * the layout it is seen through. `getPhase` takes the touches: one finger drags, two pinch, and
 * the end of a drag throws the container onward. `m_drag`, `m_pinch` and `m_flingTarget` are set
 * only while their movement lasts, and the handlers use them to tell what is going on. Direct
 * moves end in `place` and animated ones in `throwTo`; both emit `moved`. Positions are in design
 * units and run from `farthest` up to 0 on each axis.
 */
#include "ui/stage/ScaleManager.hpp"

#include "platform/core/EventLoop.hpp"
#include "ui/stage/StageManager.hpp"

#include <utility>

namespace ruvid::ui {

namespace {

constexpr double defaultSmallScale = 0.5;
constexpr double defaultBigScale = 1.5;

/// A finger that has moved the container further than this, in design units, is no longer tapping.
constexpr double tapTolerance = 20;
constexpr Milliseconds lockAfterRelease = 100ms;
constexpr Milliseconds samplePeriod = 100ms;

/// Speeds are in design units a millisecond.
constexpr double fastestFling = 7;
// Design units travelled per unit of speed: a release at speed 3 aims 700 units further and takes
// 0.18 s.
constexpr double flingReach = 700.0 / 3;
constexpr Seconds flingTimePerSpeed = 0.06s;

constexpr double scrollPerNotch = 120;
constexpr double zoomPerNotch = 1.15;
constexpr Seconds scrollTime = 0.2s;

// One lock for all managers, so a drag in one container blocks clicks wherever `canNotClick` is
// asked.
struct TouchLock : Singleton<TouchLock> {
    bool locked = false;
};

Milliseconds now() {
    return platform::Clock::instance().uptime();
}

Point inLayout(Point stagePoint) {
    return stagePoint / StageManager::scaleFactor();
}

double orElse(double value, double fallback) {
    return value > 0 ? value : fallback;
}

// Movement in no measurable time counts as the fastest fling in its direction, which also avoids
// dividing by zero. Otherwise 300 units in 100 ms give 3, and 1000 units are cut from 10 to 7.
double speedOf(double distance, Milliseconds time) {
    if (distance == 0)
        return 0;
    return time > 0ms ? std::clamp(distance / static_cast<double>(time.count()), -fastestFling, fastestFling)
                      : std::copysign(fastestFling, distance);
}

} // namespace

bool ScaleManager::canNotClick() {
    return TouchLock::instance().locked;
}

void ScaleManager::setCanNotClick(bool locked) {
    TouchLock::instance().locked = locked;
}

// Sizes and scales of zero or less count as not given, and a `bigScale` has to exceed 1 to be
// used. The smallest scale is computed from `m_content` and `m_layout`, so the class has to
// declare those two before it.
ScaleManager::ScaleManager(DisplayObject& container, double smallScale, double bigScale,
                           double containerWidth, double containerHeight, double layoutWidth,
                           double layoutHeight)
    : m_container(shared(container)),
      m_layout(orElse(layoutWidth, StageManager::stageLayoutWidth()),
               orElse(layoutHeight, StageManager::stageLayoutHeight())),
      m_content(containerWidth > 0 ? containerWidth : container.width(),
                containerHeight > 0 ? containerHeight : container.height()),
      m_smallScale(std::max(orElse(smallScale, defaultSmallScale), m_content.scaleToCover(m_layout))),
      m_bigScale(bigScale > 1 ? bigScale : defaultBigScale) {}

ScaleManager::Phase ScaleManager::getPhase(std::span<const Touch> touches) {
    if (touches.empty() || touches.front().phase == TouchPhase::Hover)
        return HOVER;
    if (const TouchPhase phase = touches.front().phase;
        phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        endHandler();
        return ENDED;
    }
    if (touches.size() > 1) {
        // Without a drag, the finger that remains after a pinch moves nothing until a new touch
        // begins, and its release throws nothing.
        m_drag.reset();
        scaleMap(touches);
        return NEEDSCALE;
    }
    // With one finger left a pinch is over; the next one measures afresh.
    m_pinch.reset();
    dragMap(touches.front());
    return NEEDDRAG;
}

void ScaleManager::turnWheel(const WheelEvent& event) {
    if (m_drag || m_pinch)
        return;
    const double scale = m_container->scaleX();
    if (!canScaled) {
        // Starts from the goal of a running scroll, so quick notches add up: two of -1 from 0 aim
        // at -120 and then -240, however far the container has come.
        const Point from = m_flingTarget.value_or(m_container->position());
        return throwTo(clamped(from + Point(0, event.notches * scrollPerNotch), scale), scrollTime);
    }

    // A running tween would go on writing the position, so it is ended before the zoom sets its
    // own.
    verticalAutoScrollTween_onComplete();
    const double zoomed =
        std::max(std::min(scale * std::pow(zoomPerNotch, event.notches), m_bigScale), m_smallScale);
    const Point pointer = inLayout(event.position);
    // Keeps the point under the pointer in place, as far as the edges allow. With the pointer at
    // 400, the container at -200 and a zoom from 1 to 1.15, the new position is 400 - 600 * 1.15 =
    // -290.
    place(clamped(pointer - (pointer - m_container->position()) * (zoomed / scale), zoomed), zoomed);
    dragEndFunc();
}

void ScaleManager::dragMap(const Touch& touch) {
    const Point finger = inLayout(touch.position);
    if (touch.phase == TouchPhase::Began) {
        m_drag = {finger, finger, m_container->position(), now()};
        // Touching the container stops a fling where it is.
        verticalAutoScrollTween_onComplete();
    } else if (touch.phase == TouchPhase::Moved && m_drag) {
        follow(finger);
    }
}

void ScaleManager::follow(Point finger) {
    const Point wanted = m_container->position() + (finger - m_drag->finger);
    const Point position = clamped(wanted, m_container->scaleX());
    // At an edge the finger has to come back to where it left the container before that moves again.
    if (position.x == wanted.x)
        m_drag->finger.x = finger.x;
    if (position.y == wanted.y)
        m_drag->finger.y = finger.y;
    // `m_drag->finger` stands still at an edge, so pushing against one does not count as movement.
    if ((m_drag->finger - m_drag->start).length() > tapTolerance)
        setCanNotClick(true);

    // Renewing the sample makes the release speed reflect the latest movement and not the whole
    // drag. A finger that rests before it lifts lengthens the time, and so slows the fling.
    if (now() - m_drag->sampleTime > samplePeriod) {
        m_drag->samplePosition = position;
        m_drag->sampleTime = now();
    }
    place(position, m_container->scaleX());
}

void ScaleManager::scaleMap(std::span<const Touch> touches) {
    if (!canScaled || touches.size() < 2)
        return;
    setCanNotClick(true);

    const Point first = inLayout(touches[0].position);
    const Point second = inLayout(touches[1].position);
    const double distance = (first - second).length();
    // The first call only records the start, to which the later ones relate. A start with both
    // fingers on one point is taken again, as its distance could not be divided by.
    if (!m_pinch || m_pinch->distance == 0) {
        const Point position = m_container->position();
        m_pinch = {m_container->scaleX(), distance, position, (first + second) / 2 - position};
        return;
    }

    const double ratio = distance / m_pinch->distance;
    const double scale = ratio * m_pinch->scale;
    // The anchor is the starting midpoint seen from the container, and it stays put: when the
    // distance grows from 200 to 300, a scale of 0.8 becomes 1.2 and an anchor of 100 moves the
    // position by -50. A scale beyond the limits is skipped, not cut to the limit.
    if (scale >= m_smallScale && scale <= m_bigScale)
        place(clamped(m_pinch->position + m_pinch->anchor * (1 - ratio), scale), scale);
}

void ScaleManager::endHandler() {
    const std::optional<Drag> drag = std::exchange(m_drag, std::nullopt);
    m_pinch.reset();
    // The lock outlasts the release a little, so that a click arising from the same touch still
    // finds it set.
    platform::EventLoop::instance().setTimeout(lockAfterRelease, &ScaleManager::clearFlag);
    if (!drag)
        return;

    const Point position = m_container->position();
    const Milliseconds time = now() - drag->sampleTime;
    const Point speed{speedOf(position.x - drag->samplePosition.x, time),
                      speedOf(position.y - drag->samplePosition.y, time)};
    const Point reach = position + speed * flingReach;
    const Point limit = farthest(m_container->scaleX());
    // Both axes share one duration, set by the faster one. A finger at rest gives speed 0, for
    // which `throwTo` starts no tween.
    throwTo({std::max(std::min(reach.x, 0.0), limit.x), std::max(std::min(reach.y, 0.0), limit.y)},
            flingTimePerSpeed * std::max(std::abs(speed.x), std::abs(speed.y)));
}

bool ScaleManager::checkVisible(const DisplayObject& child, double blockWidth, double blockHeight) const {
    // The block is given in the container's coordinates and mapped into the layout. Touching an
    // edge counts as visible.
    const Rect block = m_container->transform().apply(Rect(child.position(), {blockWidth, blockHeight}));
    return block.x <= m_layout.width && block.right() >= 0 && block.y <= m_layout.height &&
           block.bottom() >= 0;
}

void ScaleManager::throwTo(Point target, Seconds duration) {
    verticalAutoScrollTween_onComplete();
    if (target == m_container->position())
        return;
    if (duration == 0s)
        return place(target, m_container->scaleX());

    m_flingTarget = target;
    m_fling = Tween::to(*m_container, duration, {.x = target.x, .y = target.y})
                  .ease(Ease::CubicOut)
                  .onUpdate({this, [this] { moved.emit(); }})
                  .then({this, &ScaleManager::verticalAutoScrollTween_onComplete});
}

// Serves both as the tween's last step and as the way to interrupt it. Clearing the target first
// makes `dragEndFunc` run once per fling, and a call without a fling do nothing.
void ScaleManager::verticalAutoScrollTween_onComplete() {
    if (!std::exchange(m_flingTarget, std::nullopt))
        return;
    m_fling.cancel();
    dragEndFunc();
}

void ScaleManager::place(Point position, double scale) {
    m_container->setScale(scale);
    m_container->setPosition(position);
    // Emitted once both values are set, so listeners do not see a new scale with an old position.
    moved.emit();
}

// The position at which the content's far edge meets the layout's: content 2000 wide in a layout
// of 800 may go to -1200 at scale 1, and to -200 at 0.5.
Point ScaleManager::farthest(double scale) const {
    return {m_layout.width - m_content.width * scale, m_layout.height - m_content.height * scale};
}

Point ScaleManager::clamped(Point position, double scale) const {
    const Point limit = farthest(scale);
    return {position.x > 0 ? 0 : std::max(position.x, limit.x),
            position.y > 0 ? 0 : std::max(position.y, limit.y)};
}

} // namespace ruvid::ui
