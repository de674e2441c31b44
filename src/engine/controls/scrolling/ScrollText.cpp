/*
 * Keeps one text field in the scroller's view port as wide as the control itself, so that lines
 * wrap and only the height can outgrow the view; sideways scrolling is therefore off.
 */
#include "engine/controls/scrolling/ScrollText.hpp"

namespace ruvid::engine {

ScrollText::ScrollText(Size size) : Scroller(size), m_field(viewPort().add<TextField>()) {
    setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::Auto);
    m_field.setWordWrap(true);
    m_field.setWidth(size.width);
}

void ScrollText::setText(std::string_view text) {
    m_field.setText(text);
    setScrollPosition({});
}

void ScrollText::setHtml(bool html) {
    m_field.setHtml(html);
    invalidate();
}

void ScrollText::setTextFormat(const TextFormat& format) {
    m_field.setFormat(format);
    invalidate();
}

void ScrollText::setWidth(double width) {
    Scroller::setWidth(width);
    m_field.setWidth(width);
}

} // namespace ruvid::engine
