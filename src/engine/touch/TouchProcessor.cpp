/*
 * Follows each pointer from its first contact to its end and passes its changes to display
 * objects. A hit test at the start fixes the finger's stage and its chain of objects; later input
 * is looked up by id and goes along that chain, from the object upwards. Listeners run in the
 * middle of this and may cancel fingers or destroy objects, so fingers are shared, lists are
 * copied and objects are held weakly.
 */
#include "engine/touch/TouchProcessor.hpp"

#include "engine/display/Stage.hpp"
#include "platform/core/EventLoop.hpp"
#include "platform/device/Device.hpp"
#include "platform/graphics/AppWindow.hpp"

#include <utility>

namespace ruvid::engine {

using platform::EventLoop;

namespace {

Point toStage(const Stage& stage, Point screenPoint) {
    return stage.toScreen().inverted().apply(screenPoint);
}

// Weak links leave the objects free to die while a finger is down; whoever walks the chain skips
// those that are gone.
std::vector<std::weak_ptr<DisplayObject>> chainOf(DisplayObject* object) {
    std::vector<std::weak_ptr<DisplayObject>> chain;
    for (; object; object = object->parent())
        chain.push_back(shared(*object));
    return chain;
}

} // namespace

TouchProcessor::TouchProcessor(Stage& stage, Stage& nativeStage) : m_stages{&nativeStage, &stage} {
    auto& window = platform::AppWindow::instance();
    window.pointerChanged.connect({this, &TouchProcessor::onPointer});
    window.wheelTurned.connect({this, &TouchProcessor::onWheel});

    // A finger that is lifted in the background is never reported.
    platform::Device::instance().deactivated.connect({this, &TouchProcessor::cancelAll});
}

bool TouchProcessor::Finger::isOn(const DisplayObject& object) const {
    return std::ranges::any_of(chain, [&](const auto& link) { return link.lock().get() == &object; });
}

void TouchProcessor::cancelAll() {
    // Each round starts again from the front, because listeners may change the list. It comes to
    // an end since a finger is removed before its listeners hear of it.
    while (!m_fingers.empty())
        cancel(m_fingers.front()->touch.id);
}

void TouchProcessor::onPointer(const platform::PointerInput& input) {
    // A hovering pointer is looked up afresh each time and never joins the fingers that are down.
    if (input.phase == TouchPhase::Hover) {
        const auto pointer = fingerAt(input);
        return dispatch(*pointer, {pointer});
    }

    if (input.phase == TouchPhase::Began) {
        // A finger still known under this id is ended first, so an id stands for one finger at
        // most.
        cancel(input.id);
        m_fingers.push_back(fingerAt(input));
    }
    const auto finger = findFinger(input.id);
    // Input for a finger that has been cancelled, or never began, ends here.
    if (!finger)
        return;

    Touch& touch = finger->touch;
    touch.phase = input.phase;
    // The stage on which the touch began converts all its positions, even when it moves over the
    // other one.
    touch.previousPosition = std::exchange(touch.position, toStage(*finger->stage, input.position));
    touch.time = platform::Clock::instance().monotonic();
    // The finger is forgotten only after this, so listeners still find it among the touches when
    // it ends.
    dispatch(*finger, m_fingers);
    if (input.phase == TouchPhase::Ended || input.phase == TouchPhase::Cancelled)
        forget(input.id);
}

void TouchProcessor::onWheel(const platform::WheelInput& input) {
    const Hit hit = hitAt(input.position);
    WheelEvent event;
    event.position = hit.position;
    event.notches = input.notches;
    for (const auto& link : chainOf(hit.object)) {
        // Stopping is checked between objects: one that stops the event in its handler still emits
        // its own signal.
        if (const auto object = link.lock(); object && !event.isStopped()) {
            object->onWheel(event);
            object->wheeled.emit(event);
        }
    }
}

void TouchProcessor::cancel(int id) {
    if (const auto finger = findFinger(id)) {
        // The copy is made before the finger is forgotten, so it still counts among the touches.
        // Forgetting comes before the dispatch, so a listener that cancels the same id again finds
        // nothing.
        Fingers fingers = m_fingers;
        forget(id);
        finger->touch.phase = TouchPhase::Cancelled;
        dispatch(*finger, std::move(fingers));
    }
}

void TouchProcessor::forget(int id) {
    std::erase_if(m_fingers, [id](const auto& finger) { return finger->touch.id == id; });
}

// The viewport is tested in screen coordinates, the objects in those of the stage. The first stage
// with a hit wins.
TouchProcessor::Hit TouchProcessor::hitAt(Point screenPoint) const {
    for (Stage* stage : m_stages) {
        const Point position = toStage(*stage, screenPoint);
        if (stage->viewport().contains(screenPoint))
            if (DisplayObject* object = stage->objectAt(position))
                return {stage, object, position};
    }
    // What falls on no object goes to the game's stage itself.
    Stage* const stage = m_stages.back();
    return {stage, stage, toStage(*stage, screenPoint)};
}

std::shared_ptr<TouchProcessor::Finger> TouchProcessor::fingerAt(const platform::PointerInput& input) const {
    const auto [stage, object, position] = hitAt(input.position);
    // All three positions start out equal, so a new touch has no movement or travel.
    const Touch touch{input.id, input.phase, position,
                      position, position,    platform::Clock::instance().monotonic()};
    return std::make_shared<Finger>(Finger{touch, stage, chainOf(object)});
}

std::shared_ptr<TouchProcessor::Finger> TouchProcessor::findFinger(int id) const {
    const auto found =
        std::ranges::find_if(m_fingers, [id](const auto& finger) { return finger->touch.id == id; });
    return found != m_fingers.end() ? *found : nullptr;
}

void TouchProcessor::dispatch(Finger& finger, Fingers fingers) {
    const auto target = finger.chain.front().lock();
    TouchEvent event;
    event.touch = finger.touch;

    std::size_t reached = 0;
    while (reached < finger.chain.size() && !event.isStopped()) {
        const auto object = finger.chain[reached++].lock();
        if (!object)
            continue;
        // If the object on which the touch began is gone, each listener is named as the target
        // itself.
        event.target = target ? target.get() : object.get();
        deliver(*object, event, fingers);
        // The captor becomes the front of the chain, so the walk goes on at index 1, its parent.
        // If the third of four objects captures, the first two hear a cancellation and the fourth
        // comes next.
        if (std::exchange(event.captured, false)) {
            capture(finger, reached - 1, event, fingers);
            reached = 1;
        }
    }
    // Objects that a stopped event did not reach get no tap either.
    if (finger.touch.phase == TouchPhase::Ended && !finger.captured)
        deliverTaps(finger, reached);
}

// The event is a copy, so the captor's ancestors still see the real phase. The mark on the finger
// lasts, and rules out a tap when it is lifted later.
void TouchProcessor::capture(Finger& finger, std::size_t captor, TouchEvent event, const Fingers& fingers) {
    finger.captured = true;
    const auto end = finger.chain.begin() + static_cast<std::ptrdiff_t>(captor);
    const Chain below(finger.chain.begin(), end);
    finger.chain.erase(finger.chain.begin(), end);

    event.touch.phase = TouchPhase::Cancelled;
    for (const auto& link : below)
        if (const auto object = link.lock())
            deliver(*object, event, fingers);
}

void TouchProcessor::deliver(DisplayObject& object, TouchEvent& event, const Fingers& fingers) {
    std::vector<Touch> touches;
    for (const auto& finger : fingers) {
        // This touch is taken from the event, whose phase may be a cancellation that the finger
        // itself does not have.
        if (finger->touch.id == event.touch.id)
            touches.push_back(event.touch);
        else if (finger->isOn(object))
            touches.push_back(finger->touch);
    }
    // The span points into a local list, so listeners may read it only during the call.
    event.touches = touches;

    EventLoop& loop = EventLoop::instance();
    loop.guarded([&] { object.onTouch(event); });
    loop.emitGuarded(object.touched, event);
}

void TouchProcessor::deliverTaps(const Finger& finger, std::size_t reached) {
    // A tap needs the finger to be lifted over the object, whatever way it took before. Each
    // object is locked and tested just before its signal, as an earlier listener may have hidden
    // or destroyed it.
    for (const auto& link : std::span(finger.chain).first(reached)) {
        const auto object = link.lock();
        if (object && !object->tapped.empty() && object->isShown() &&
            object->objectAt(finger.touch.locationIn(*object)))
            EventLoop::instance().emitGuarded(object->tapped);
    }
}

} // namespace ruvid::engine
