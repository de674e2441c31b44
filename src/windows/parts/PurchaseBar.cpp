/*
 * Pairs a price plate with a buy button and keeps the two in step. `showPrice` compares the price
 * with the gold balance at that moment, so the owner has to call it again when the balance or the
 * price changes.
 */
#include "windows/parts/PurchaseBar.hpp"

#include "model/account/LoginModelLocator.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/TipManager.hpp"
#include "widgets/parts/Skins.hpp"

namespace ruvid::windows {

namespace {

// Measured from the bar's middle: the plate runs from x = -400 to 30, and the button is centred at
// 235.
constexpr Rect priceArea{-400, -50, 430, 96};
constexpr Point buttonCenter{235, 0};

/// Pure red is hard to read on the dark plate.
constexpr Color tooDearColor = 0xFF5A48;

} // namespace

PurchaseBar::PurchaseBar(std::string_view buttonStyle, std::string_view caption, Callback<> onBuy)
    : m_price(&addAmountPlate(*this, cashIcon, priceArea)),
      m_button(&addActionButton(*this, buttonStyle, caption, buttonCenter, std::move(onBuy))) {}

void PurchaseBar::showPrice(const std::optional<BigDecimal>& price, bool isDiscounted) {
    // Without a price the test stops at `price`, so the dereference is not reached.
    const bool isAffordable = price && LoginModelLocator::instance().canAfford(Currency::Gold, *price);
    m_button->setEnabled(isAffordable);
    m_price->setVisible(price.has_value());
    m_price->show(price.value_or(0));
    // Lack of cash outranks a discount: a reduced price that is still too high is red, not green.
    m_price->label().setColor(!isAffordable  ? tooDearColor
                              : isDiscounted ? ColorUtil::GREEN
                                             : ColorUtil::WHITE);
}

void PurchaseBar::tellCashIsShort() {
    TipManager::bubble(LocaleManager::getString("UpgradeWindow.goldNotEnogh.@text"));
}

} // namespace ruvid::windows
