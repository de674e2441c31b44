/*
 * Stretches a track, kept at the bottom, and a fill above it to the bar's size and value.
 */
#include "engine/controls/ProgressBar.hpp"

namespace ruvid::engine {

void ProgressBar::setBackgroundSkin(const std::shared_ptr<DisplayObject>& skin) {
    replacePart(m_background, skin, 0);
    // Taken now, because `layout` later resizes the skin itself.
    m_trackSize = skin ? skin->size() : Size();
    invalidate();
}

void ProgressBar::setFillSkin(const std::shared_ptr<DisplayObject>& skin) {
    replacePart(m_fill, skin, m_background ? 1 : 0);
    m_leastFill = skin ? skin->width() : 0;
    invalidate();
}

void ProgressBar::layout() {
    const Size size = layoutSize();
    if (m_background)
        m_background->setSize(size);
    if (m_fill) {
        m_fill->setVisible(m_value > 0);
        // With a least width of 20, a bar 200 wide and a value of 0.5, the fill is 110 wide.
        m_fill->setSize(std::lerp(std::min(m_leastFill, size.width), size.width, m_value), size.height);
    }
}

} // namespace ruvid::engine
