#pragma once

#include "engine/display/Sprite.hpp"
#include "mine/nextshaft/Offer.hpp"

namespace ruvid::widgets {
class AmountTag;
}

namespace ruvid::mine {

/// "New shaft", and its price in one of the two currencies.
class OpenButton : public Sprite {
public:
    explicit OpenButton(Currency currency);

    [[nodiscard]] Offer& offer() { return m_offer; }

    /// Without a price the button is hidden.
    void setPrice(const std::optional<BigDecimal>& price);

private:
    Offer m_offer;
    widgets::AmountTag& m_price;
};

} // namespace ruvid::mine
