#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "platform/core/Time.hpp"

#include <vector>

namespace ruvid::engine {

/// Something that moves with the animation clock. It leaves the clock when it dies.
class Animated {
public:
    Animated(const Animated&) = delete;
    Animated& operator=(const Animated&) = delete;

protected:
    Animated() = default;
    virtual ~Animated() { setAnimated(false); }

    /// Joins or leaves the clock. What joins during a frame first advances in the next.
    void setAnimated(bool animated);

    virtual void advance(Seconds elapsed) = 0;

private:
    friend class AnimationClock;

    bool m_onClock = false;
};

/// The one clock of all tweens and clips. It advances them once a frame, in the order in which they joined.
class AnimationClock : public Singleton<AnimationClock> {
public:
    /// After a stall animations go on from where they were, rather than leap ahead.
    static constexpr Seconds longestStep = 1s;

    AnimationClock();
    ~AnimationClock() override;

    [[nodiscard]] bool isRunning() const { return m_running; }
    void setRunning(bool running) { m_running = running; }

private:
    friend class Animated;

    void onFrame(Seconds elapsed);

    std::vector<Animated*> m_members; ///< Null where one has left since the last frame.
    bool m_running = true;
};

} // namespace ruvid::engine
