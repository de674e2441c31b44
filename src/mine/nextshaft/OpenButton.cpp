#include "mine/nextshaft/OpenButton.hpp"

#include "mine/nextshaft/LongButton.hpp"
#include "ui/style/StyleNames.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/AmountTag.hpp"

namespace ruvid::mine {

namespace {

constexpr Rect buttonArea{0, 0, 340, 96};
constexpr double captionShift = -78;
constexpr Point priceCenter{248, 44};
constexpr double iconSize = 44;

} // namespace

OpenButton::OpenButton(Currency currency)
    : m_offer(addLongButton(*this, STYLE_BTN_FLAT_BLUE_LONG, buttonArea, captionShift), currency),
      m_price(m_offer.button().addAt<widgets::AmountTag>(
          priceCenter, currency == Currency::Gold ? "capital_03" : "capital_01", STYLE_BLACK_GROW_30,
          iconSize, HAlign::Center)) {}

void OpenButton::setPrice(const std::optional<BigDecimal>& price) {
    m_offer.setPrice(price);
    m_offer.button().setLabel(LocaleManager::getString("UnlockmineItem.btnLab.@text"));
    m_price.show(price.value_or(0));
    setVisible(price.has_value());
}

} // namespace ruvid::mine
