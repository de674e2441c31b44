#pragma once

#include "engine/animation/AnimationClock.hpp"
#include "engine/controls/Button.hpp"

namespace ruvid::engine {

class ScrollMotion;

/// The thumb that floats over a scroller's right edge while the content moves, and fades once it rests.
class ScrollBar : public Sprite, private Animated {
public:
    /// The style name of the thumb, which is a `Button`.
    static constexpr std::string_view thumbStyle = "scrollBarThumb";

    ScrollBar();

    void place(Size view, const ScrollMotion& motion);
    void flash();

private:
    void advance(Seconds elapsed) override;

    Button& m_thumb;
    Seconds m_timeLeft{};
};

} // namespace ruvid::engine
