/*
 * `place` fits the thumb to the scroll position, while `flash` and `advance` run its fading on
 * their own clock.
 */
#include "engine/controls/scrolling/ScrollBar.hpp"

#include "engine/controls/scrolling/ScrollMotion.hpp"

namespace ruvid::engine {

namespace {

constexpr Seconds lingerTime = 0.3s;
constexpr Seconds fadeTime = 0.25s;
constexpr double shortestThumb = 40;
constexpr double edgeMargin = 2;

} // namespace

ScrollBar::ScrollBar() : m_thumb(add<Button>()) {
    m_thumb.addStyleName(thumbStyle);
    setTouchable(false);
    setAlpha(0);
}

void ScrollBar::place(Size view, const ScrollMotion& motion) {
    m_thumb.setVisible(motion.limit() > 0);
    // Also keeps the division by the limit below from dividing by zero.
    if (!m_thumb.isVisible())
        return;
    // A view of 400 with a limit of 400 shows half the content, so the thumb is 200 long.
    const double length = std::max(view.height * view.height / (view.height + motion.limit()), shortestThumb);
    // The position can lie past either end during a drag, but the thumb stops there.
    const double progress = std::clamp(motion.position() / motion.limit(), 0.0, 1.0);
    m_thumb.setHeight(length);
    m_thumb.setPosition(view.width - m_thumb.width() - edgeMargin, (view.height - length) * progress);
}

void ScrollBar::flash() {
    m_timeLeft = lingerTime + fadeTime;
    setAlpha(1);
    setAnimated(true);
}

void ScrollBar::advance(Seconds elapsed) {
    m_timeLeft -= elapsed;
    // The quotient stays at 1 or more while the bar lingers, then falls to 0 over the fade time.
    setAlpha(m_timeLeft / fadeTime);
    setAnimated(alpha() > 0);
}

} // namespace ruvid::engine
