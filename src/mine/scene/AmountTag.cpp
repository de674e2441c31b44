/*
 * Lines up an icon and a number on one horizontal axis, which runs through the sprite's origin.
 */
#include "mine/scene/AmountTag.hpp"

#include "framework/number/BigNumberUtil.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"

namespace ruvid::mine {

namespace {

constexpr double iconGap = 3;

} // namespace

AmountTag::AmountTag(std::string_view icon, std::string_view textStyle, double iconSize) {
    setTouchable(false);
    addImage(*this, icon, {0, -iconSize / 2}, {iconSize, iconSize});
    m_label = &addLabel(*this, textStyle, "0");
    // Placed once, by the height of the "0"; at icon size 50 it starts at x = 53.
    m_label->setPosition(iconSize + iconGap, -m_label->height() / 2);
}

void AmountTag::show(const BigDecimal& amount) {
    m_label->setText(BigNumberUtil::print(amount));
}

} // namespace ruvid::mine
