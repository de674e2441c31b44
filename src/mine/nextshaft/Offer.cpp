/*
 * Ties a button to a price in one currency. A new balance or a new price leads to `review`, which
 * enables or disables the button and reports the result.
 */
#include "mine/nextshaft/Offer.hpp"

#include "ui/controls/GButton.hpp"
#include "ui/stage/ScaleManager.hpp"

namespace ruvid::mine {

Offer::Offer(GButton& button, Currency currency) : m_button(button), m_currency(currency) {
    button.triggered.connect({this, &Offer::onTriggered});
    LoginModelLocator::instance().bind(currency == Currency::Gold ? &LoginModelLocator::goldValue
                                                                  : &LoginModelLocator::moneyValue,
                                       {this, &Offer::review});
}

void Offer::setPrice(std::optional<BigDecimal> price) {
    m_price = std::move(price);
    review();
}

bool Offer::charge() const {
    // Without a price nothing is charged and the answer is false.
    return m_price && LoginModelLocator::instance().charge(m_currency, *m_price);
}

bool Offer::isAffordable() const {
    return m_price && LoginModelLocator::instance().canAfford(m_currency, *m_price);
}

void Offer::review() {
    m_button.setEnabled(isAffordable());
    reviewed.emit(m_button.isEnabled());
}

void Offer::onTriggered() const {
    // Checked again at the tap; the payment itself is left to the receiver, which calls `charge`.
    if (isAffordable() && !ScaleManager::canNotClick())
        accepted.emit(*this);
}

} // namespace ruvid::mine
