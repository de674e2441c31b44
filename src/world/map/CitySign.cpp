/*
 * Draws a name plate centred on its own x origin, with room for an amount below the name when
 * there is one. The constructor builds all the parts once; setAmount then only resizes the plate
 * and shows, hides or refills the amount.
 */
#include "world/map/CitySign.hpp"

#include "ui/controls/Builders.hpp"
#include "ui/controls/GLabel.hpp"
#include "widgets/AmountTag.hpp"

namespace ruvid::world {

using widgets::AmountTag;

namespace {

constexpr double nameWidth = 280;
constexpr double nameMiddle = 34;
constexpr double amountMiddle = 80;
constexpr double iconSize = 44;

constexpr Rect plateGrid{30, 30, 20, 10};
constexpr double plateWidth = 256;
constexpr double heightForName = 70;
constexpr double heightWithAmount = 120;

} // namespace

CitySign::CitySign(std::string_view name, int currencyId)
    : m_plate(addPanel(*this, "city_plate", {-plateWidth / 2, 0, plateWidth, heightForName}, plateGrid)),
      m_amount(addAt<AmountTag>({0, amountMiddle}, AmountTag::currencyIcon(currencyId), STYLE_BLACK_GROW_30,
                                iconSize, HAlign::Center)) {
    setTouchable(false);
    GLabel& label = addCenteredLabel(*this, STYLE_BLACK_GROW_30, name, {-nameWidth / 2, 0}, nameWidth);
    // The label is placed by its middle, so its height is needed first: one 40 high gets y = 34 -
    // 20 = 14.
    label.setY(nameMiddle - label.height() / 2);
}

void CitySign::setAmount(const std::optional<BigDecimal>& amount) {
    m_plate.setHeight(amount ? heightWithAmount : heightForName);
    m_amount.setVisible(amount.has_value());
    if (amount)
        m_amount.show(*amount);
}

} // namespace ruvid::world
