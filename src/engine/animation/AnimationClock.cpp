#include "engine/animation/AnimationClock.hpp"

#include "platform/core/EventLoop.hpp"

#include <algorithm>
#include <utility>

namespace ruvid::engine {

void Animated::setAnimated(bool animated) {
    if (std::exchange(m_onClock, animated) == animated)
        return;
    if (animated)
        AnimationClock::instance().m_members.push_back(this);
    else if (auto* clock = SingletonFactory::find<AnimationClock>())
        std::ranges::replace(clock->m_members, this, nullptr);
}

AnimationClock::AnimationClock() {
    platform::EventLoop::instance().enterFrame.connect({this, &AnimationClock::onFrame});
}

AnimationClock::~AnimationClock() {
    for (Animated* member : m_members)
        if (member)
            member->m_onClock = false;
}

void AnimationClock::onFrame(Seconds elapsed) {
    if (!m_running)
        return;
    auto& loop = platform::EventLoop::instance();
    const Seconds step = std::min(elapsed, longestStep);
    for (std::size_t index = 0, count = m_members.size(); index < count; ++index)
        if (Animated* member = m_members[index])
            loop.guarded([&] { member->advance(step); });
    std::erase(m_members, nullptr);
}

} // namespace ruvid::engine
