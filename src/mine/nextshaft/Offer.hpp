#pragma once

#include "model/account/LoginModelLocator.hpp"

namespace ruvid::ui {
class GButton;
}

namespace ruvid::mine {

/// Ties a button to a price: it is enabled exactly while the wallet covers that price.
class Offer : public Owner {
public:
    /// The button must outlive the offer.
    Offer(ui::GButton& button, Currency currency);

    [[nodiscard]] ui::GButton& button() const { return m_button; }
    [[nodiscard]] Currency currency() const { return m_currency; }

    /// None takes the offer off the table.
    [[nodiscard]] const std::optional<BigDecimal>& price() const { return m_price; }
    void setPrice(std::optional<BigDecimal> price);

    /// Takes the price from the wallet, and tells whether it could.
    [[nodiscard]] bool charge() const;

    /// A tap that the wallet covers, and that does not end a drag. Nothing has been charged yet.
    Signal<const Offer&> accepted;

    /// With whether the wallet covers the price, each time either has changed.
    Signal<bool> reviewed;

private:
    [[nodiscard]] bool isAffordable() const;
    void review();
    void onTriggered() const;

    ui::GButton& m_button;
    Currency m_currency;
    std::optional<BigDecimal> m_price;
};

} // namespace ruvid::mine
