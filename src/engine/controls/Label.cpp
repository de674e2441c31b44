/*
 * Hands each setting on to the text field and then invalidates, as the label measures itself by
 * that field.
 */
#include "engine/controls/Label.hpp"

namespace ruvid::engine {

Label::Label() : m_field(add<TextField>()) {
    setTouchGroup(true);
}

void Label::setText(std::string_view text) {
    // An equal text costs no layout; the other setters here invalidate even for an equal value.
    if (text == m_field.text())
        return;
    m_field.setText(text);
    invalidate();
}

void Label::setHtml(bool html) {
    m_field.setHtml(html);
    invalidate();
}

void Label::setTextFormat(const TextFormat& format) {
    m_field.setFormat(format);
    invalidate();
}

void Label::setBorder(std::optional<Color> color) {
    m_field.setBorder(color);
    invalidate();
}

void Label::setWrapWidth(std::optional<double> width) {
    m_field.setMaxWidth(width);
    invalidate();
}

} // namespace ruvid::engine
