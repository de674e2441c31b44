/*
 * Aligns text by shifting the label inside its maximum width and height. The written position and
 * the alignment offset are kept apart, and the engine's label receives their sum. A layout
 * schedules one alignment, which recomputes the offset from the laid-out size and applies the
 * written position again.
 */
#include "ui/controls/GLabel.hpp"

#include "platform/core/EventLoop.hpp"
#include "platform/core/Numbers.hpp"
#include "ui/style/FontManager.hpp"

#include <utility>

namespace ruvid::ui {

namespace {

constexpr double edgeInset = 2;

/// Where a text goes that leaves `room` unused: at the start, in the middle or at the end of it.
template <typename Align>
double offsetIn(double room, Align align, Align start) {
    // With 100 unused, the start gives 2, the middle 50 and the end 98, in whole units.
    return std::trunc(align == start ? edgeInset : align == Align::Center ? room / 2 : room - edgeInset);
}

} // namespace

void GLabel::setHAlign(HAlign align) {
    change(m_hAlign, align);
    setFormatField(&TextFormat::align, align);
}

void GLabel::setMaxWidth(double width) {
    // Negative widths become 0, which switches wrapping off.
    if (change(m_maxWidth, std::max(toInt32(width), 0)))
        setWrapWidth(m_maxWidth > 0 ? std::optional<double>(m_maxWidth) : std::nullopt);
}

void GLabel::setMaxHeight(double height) {
    change(m_maxHeight, toInt32(height));
}

void GLabel::setX(double x) {
    // Kept without the offset, so that align can pass it back here any number of times without
    // adding up shifts.
    m_requested.x = std::trunc(x);
    Label::setX(x + m_offset.x);
}

void GLabel::setY(double y) {
    m_requested.y = std::trunc(y);
    Label::setY(y + m_offset.y);
}

bool GLabel::isBitmapLabel() const {
    return FontManager::isBitmapFont(textFormat().font);
}

bool GLabel::wordWrap() const {
    // A text with one line break has two lines of its own; a third can only come from wrapping.
    return lineCount() > std::ranges::count(plainText(), '\n') + 1;
}

void GLabel::layout() {
    // Several layouts before the alignment runs lead to a single call.
    if (!std::exchange(m_alignPending, true))
        platform::EventLoop::instance().runWhenActive({this, &GLabel::align});
}

void GLabel::align() {
    m_alignPending = false;
    if (m_maxWidth > 0) {
        m_offset.x = offsetIn(m_maxWidth - layoutSize().width, m_hAlign, HAlign::Left);
        setX(m_requested.x);
    }
    if (m_maxHeight > 0) {
        m_offset.y = offsetIn(m_maxHeight - layoutSize().height, m_vAlign, VAlign::Top);
        setY(m_requested.y);
    }
}

} // namespace ruvid::ui
