/*
 * Shows an amount and its multiplier together by moving the whole sprite, and hides it when the
 * rise ends. The sprite and its two labels are kept between uses, so a new show only refills them
 * and starts from the bottom again.
 */
#include "mine/warehouse/IncomeFloat.hpp"

#include "engine/animation/Tween.hpp"
#include "framework/number/NumberText.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"
#include "widgets/AmountTag.hpp"
#include "widgets/parts/Skins.hpp"

namespace ruvid::mine {

namespace {

constexpr Point amountPosition{855, 880};
constexpr double iconSize = 63;
constexpr Point multiplierPosition{921, 896};

constexpr double riseHeight = 50;
constexpr Seconds riseTime = 0.5s;

} // namespace

IncomeFloat::IncomeFloat()
    : m_amount(&addAt<widgets::AmountTag>(amountPosition, cashIcon, STYLE_BLACK_GROW_35, iconSize)),
      m_multiplier(&addLabel(*this, STYLE_BLACK_GROW_35, {}, multiplierPosition)) {
    setTouchable(false);
    hide();
}

void IncomeFloat::show(const BigDecimal& ore, double multiplier) {
    m_amount->show(ore);
    m_multiplier->setText("x" + numberToString(multiplier));
    // A delivery paid at exactly 1 shows the bare amount.
    m_multiplier->setVisible(multiplier != 1);

    // The last rise left the sprite at -50.
    setY(0);
    setVisible(true);
    Tween::to(*this, riseTime, {.y = -riseHeight}).then({this, &IncomeFloat::hide});
}

void IncomeFloat::hide() {
    setVisible(false);
}

} // namespace ruvid::mine
