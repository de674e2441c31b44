#include "mine/nextshaft/OpenButton.hpp"

#include "mine/scene/AmountTag.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::mine {

namespace {

constexpr Size buttonSize{340, 96};
constexpr double captionShift = -80;
constexpr Point priceCenter{244, 44};

} // namespace

OpenButton::OpenButton(Currency currency)
    : m_offer(addButton(*this, STYLE_BTN_FLAT_BLUE_LONG, {}, {}, {}, buttonSize), currency),
      m_price(m_offer.button().add<AmountTag>(currency == Currency::Gold ? "capital_03" : "capital_01",
                                              STYLE_BLACK_GROW_35)) {
    m_offer.button().setLabelOffset(m_offer.button().labelOffset() + Point(captionShift, 0));
}

void OpenButton::setPrice(const std::optional<BigDecimal>& price) {
    m_offer.setPrice(price);
    m_offer.button().setLabel(LocaleManager::getString("UnlockmineItem.btnLab.@text"));
    m_price.show(price.value_or(0));
    m_price.setPosition(priceCenter.x - m_price.width() / 2, priceCenter.y);
    setVisible(price.has_value());
}

} // namespace ruvid::mine
