/*
 * Pairs an offer's button with a tag that shows its price. A new price goes first to the offer,
 * which ties the button to the wallet, and then to the tag; a missing one hides the whole sprite.
 */
#include "mine/nextshaft/OpenButton.hpp"

#include "ui/style/StyleNames.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/AmountTag.hpp"
#include "widgets/parts/DialogParts.hpp"
#include "widgets/parts/Skins.hpp"

namespace ruvid::mine {

namespace {

constexpr Size buttonSize{340, 96};
constexpr double captionSize = 30;
constexpr Point captionShift{-78, 0};
constexpr Point priceCenter{248, 44};
constexpr double iconSize = 44;

} // namespace

// The offer has to be built first, since the tag is added to the offer's button and moves with it.
OpenButton::OpenButton(Currency currency)
    : m_offer(addButton(*this, STYLE_BTN_FLAT_BLUE_LONG, {}, {}, {}, buttonSize), currency),
      m_price(m_offer.button().addAt<widgets::AmountTag>(priceCenter, iconOf(currency), STYLE_BLACK_GROW_30,
                                                         iconSize, HAlign::Center)) {
    setCaptionSize(m_offer.button(), captionSize, captionShift);
}

void OpenButton::setPrice(const std::optional<BigDecimal>& price) {
    m_offer.setPrice(price);
    m_offer.button().setLabel(LocaleManager::getString("UnlockmineItem.btnLab.@text"));
    m_price.show(price.value_or(0));
    setVisible(price.has_value());
}

} // namespace ruvid::mine
