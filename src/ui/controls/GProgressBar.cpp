#include "ui/controls/GProgressBar.hpp"

#include "platform/core/Numbers.hpp"
#include "ui/style/StyleWather.hpp"

namespace ruvid::ui {

GLabel& GProgressBar::label() {
    if (!m_stateLabel)
        m_stateLabel = make<GLabel>();
    return *m_stateLabel;
}

void GProgressBar::setStateText(std::string_view text) {
    label().setText(text);
    placeLabel();
}

void GProgressBar::setStateTextFormat(const TextFormat& format) {
    StyleWather::styleLabel(label(), format);
    label().setHAlign(HAlign::Center);
    addChild(label());
    placeLabel();
}

void GProgressBar::setRight() {
    setScaleX(-1);
    label().setScaleX(-1);
    placeLabel();
}

void GProgressBar::layout() {
    ProgressBar::layout();
    if (m_stateLabel)
        placeLabel();
}

void GProgressBar::placeLabel() {
    GLabel& text = label();
    text.setMaxWidth(layoutSize().width);
    // A mirrored label runs leftwards from its position.
    text.setPosition(text.scaleX() < 0 ? text.width() : 0, toInt32(layoutSize().height - text.height()) >> 1);
    text.validate();
}

} // namespace ruvid::ui
