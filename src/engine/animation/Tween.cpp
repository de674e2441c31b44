#include "engine/animation/Tween.hpp"

#include "engine/animation/Timeline.hpp"

#include <algorithm>

namespace ruvid::engine {

namespace {

template <typename... Args>
std::weak_ptr<Timeline> start(Args&&... args) {
    return Timelines::instance().running.emplace_back(
        std::make_shared<Timeline>(std::forward<Args>(args)...));
}

std::shared_ptr<Timeline> findTimelineOf(const DisplayObject& object) {
    if (const auto* timelines = SingletonFactory::find<Timelines>())
        for (const auto& timeline : timelines->running)
            if (timeline->moves(object))
                return timeline;
    return nullptr;
}

} // namespace

Tween Tween::to(DisplayObject& object, Seconds duration, const TweenValues& targets) {
    return Tween(start(object, Timeline::Step{duration, targets}));
}

Tween Tween::by(DisplayObject& object, Seconds duration, const TweenValues& offsets) {
    return Tween(start(object, Timeline::Step{.duration = duration, .values = offsets, .relative = true}));
}

Tween Tween::number(double from, double to, Seconds duration, Callback<void(double)> apply) {
    return Tween(start(Timeline::Number{from, to, std::move(apply)}, duration));
}

void Tween::cancelAll(const DisplayObject& object) {
    while (const auto timeline = findTimelineOf(object))
        timeline->cancel();
}

bool Tween::isTweening(const DisplayObject& object) {
    return findTimelineOf(object) != nullptr;
}

template <typename Change>
Tween Tween::with(Change change) const {
    if (const auto timeline = m_timeline.lock())
        change(*timeline);
    return *this;
}

Tween Tween::ease(Ease ease) const {
    return with([&](Timeline& timeline) { timeline.lastStep().ease = ease; });
}

Tween Tween::delay(Seconds delay) const {
    return with([&](Timeline& timeline) { timeline.setDelay(delay); });
}

Tween Tween::thenTo(Seconds duration, const TweenValues& targets) const {
    return with([&](Timeline& timeline) { timeline.append({duration, targets}); });
}

Tween Tween::thenWait(Seconds duration) const {
    return thenTo(duration, {});
}

Tween Tween::then(Callback<> onComplete) const {
    return with([&](Timeline& timeline) { timeline.lastStep().onComplete = std::move(onComplete); });
}

Tween Tween::onUpdate(Callback<> onUpdate) const {
    return with([&](Timeline& timeline) { timeline.setOnUpdate(std::move(onUpdate)); });
}

Tween Tween::repeat() const {
    return with([](Timeline& timeline) { timeline.repeat(); });
}

void Tween::cancel() const {
    with([](Timeline& timeline) { timeline.cancel(); });
}

bool Tween::isRunning() const {
    const auto timeline = m_timeline.lock();
    return timeline && timeline->isRunning();
}

} // namespace ruvid::engine
