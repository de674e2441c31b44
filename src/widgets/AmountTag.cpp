/*
 * Lays out an icon and a text in one row around the sprite's origin, again at each change of the
 * text.
 */
#include "widgets/AmountTag.hpp"

#include "framework/number/BigNumberUtil.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"

namespace ruvid::widgets {

namespace {

constexpr double iconGap = 3;

} // namespace

AmountTag::AmountTag(std::string_view icon, std::string_view textStyle, double iconSize, HAlign align)
    : m_icon(addImage(*this, icon, {0, -iconSize / 2}, {iconSize, iconSize})),
      m_label(addLabel(*this, textStyle)),
      m_align(align) {
    setTouchable(false);
    show(0);
}

std::string AmountTag::currencyIcon(int itemId) {
    return "capital_" + std::to_string(itemId);
}

void AmountTag::show(const BigDecimal& amount) {
    setText(BigNumberUtil::print(amount));
}

void AmountTag::setText(std::string_view text) {
    const double textLeft = m_icon.width() + iconGap;
    m_label.setText(text);
    m_label.setPosition(textLeft, -m_label.height() / 2);

    const double fullWidth = textLeft + m_label.width();
    // Measured after the new text is set, since the pivot follows its width: icon 50, gap 3 and
    // text 47 make 100, so the pivot is 0, 50 or 100 for left, centre or right.
    setPivot(m_align == HAlign::Left ? 0 : m_align == HAlign::Center ? fullWidth / 2 : fullWidth, 0);
}

void AmountTag::setIcon(std::string_view icon) {
    m_icon.setTexture(findTexture(icon));
}

} // namespace ruvid::widgets
