#pragma once

#include "widgets/parts/DialogParts.hpp"

namespace ruvid::windows {

/// A price in cash beside the button that pays it. Its origin is its middle.
class PurchaseBar : public Sprite {
public:
    PurchaseBar(std::string_view buttonStyle, std::string_view caption, Callback<> onBuy);

    /// A price that the cash does not cover is red and disables the button; so does none at all.
    void showPrice(const std::optional<BigDecimal>& price, bool isDiscounted = false);

    [[nodiscard]] GButton& button() const { return *m_button; }

    /// For a purchase that was asked for all the same.
    static void tellCashIsShort();

private:
    AmountTag* m_price;
    GButton* m_button;
};

} // namespace ruvid::windows
