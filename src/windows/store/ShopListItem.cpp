/*
 * Shows one pack on a GoodsCard, whose button places the order.
 */
#include "windows/store/ShopListItem.hpp"

#include "windows/shop/GoodsCard.hpp"
#include "windows/store/Checkout.hpp"

namespace ruvid::windows {

ShopListItem::ShopListItem()
    : m_card(add<GoodsCard>(WideButton::Face::Blue, Callback<>(this, &ShopListItem::onBuy))) {
    setSize(GoodsCard::tileSize);
}

void ShopListItem::onData(const Data& pack) {
    m_card.show(pack.gold, pack.chargeID);
    m_card.button().setLabel("$" + pack.platformMoney);
}

// Reads the tile's data at the moment of the press, so it orders the pack that is shown now, even
// after onData has replaced an earlier one.
void ShopListItem::onBuy() const {
    Checkout::order(data().chargeID);
}

} // namespace ruvid::windows
