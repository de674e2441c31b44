#include "ui/controls/SimpleLabel.hpp"

#include "platform/core/Numbers.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/style/StyleWather.hpp"

namespace ruvid::ui {

namespace {

constexpr int gap = 10;
constexpr double lineHeight = 22;

std::string_view lineStyle(bool useBitmapFont) {
    return useBitmapFont ? STYLE_BLACK_22_BF : STYLE_BLACK_22;
}

} // namespace

SimpleLabel::SimpleLabel(std::string title, std::string_view value, const Options& options)
    : m_container(add<Sprite>()),
      m_titleLabel(addLabel(m_container, lineStyle(true))),
      m_contentLabel(addLabel(m_container, lineStyle(options.useBitmapFont), value, {}, {.color = 0xFFFFFF})),
      m_title(std::move(title)),
      m_maxWidth(options.maxWidth),
      m_hAlign(options.align) {
    showTitle(true);
}

void SimpleLabel::setTitle(std::string title) {
    m_title = std::move(title);
    showTitle(true);
}

void SimpleLabel::setText(std::string_view text) {
    m_contentLabel.setText(text);
    showTitle(!text.empty());
}

void SimpleLabel::showTitle(bool withColon) {
    m_titleLabel.setText(withColon && !m_title.empty() ? m_title + ":" : m_title);
    updatePosition();
}

void SimpleLabel::setIcon(const ImageSource& source, IconSide side, int size) {
    if (!std::holds_alternative<std::monostate>(source)) {
        if (!m_icon)
            m_icon = &m_container.add<GIcon>(ImageSource(), Size(size, size));
        m_icon->setSource(source);
        m_icon->setY((lineHeight - m_icon->height()) / 2);
        m_iconSide = side;
    } else if (m_icon) {
        std::exchange(m_icon, nullptr)->removeFromParent();
    }
    updatePosition();
}

void SimpleLabel::setIconY(double y) {
    if (m_icon)
        m_icon->setY(y);
}

void SimpleLabel::setUseBitmapFontForTitle(bool useBitmapFont) {
    StyleWather::styleLabel(m_titleLabel, *StyleManager::getTextStyle(lineStyle(useBitmapFont)));
    updatePosition();
}

void SimpleLabel::reset() {
    m_titleLabel.setText({});
    m_contentLabel.setText({});
    setIcon({});
}

void SimpleLabel::updatePosition() {
    const int iconWidth = m_icon ? toInt32(m_icon->width()) : 0;
    const int start = toInt32(m_titleLabel.width()) + gap;
    if (m_maxWidth != 0)
        m_contentLabel.setMaxWidth(m_maxWidth - start - iconWidth);
    m_contentLabel.validate();

    const bool isIconFirst = m_iconSide == IconSide::Left;
    m_contentLabel.setX(start + (isIconFirst ? iconWidth : 0));
    if (m_icon)
        m_icon->setX(isIconFirst ? start : m_contentLabel.x() + toInt32(m_contentLabel.width()) + gap);

    const double room = m_maxWidth - m_container.width();
    m_container.setX(m_hAlign == HAlign::Right ? room : m_hAlign == HAlign::Center ? toInt32(room) >> 1 : 0);
}

} // namespace ruvid::ui
