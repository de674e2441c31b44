/*
 * Makes the banner open the pack on offer. `setData` keeps an offer only if the tables have its
 * pack, and `openPack` hands the kept offer to the gift window.
 */
#include "windows/shop/ShopGiftItem.hpp"

#include "ui/navigation/WindowManager.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "windows/shop/ShopTables.hpp"

namespace ruvid::windows {

ShopGiftItem::ShopGiftItem() {
    tapped.connect({this, &ShopGiftItem::openPack});
}

void ShopGiftItem::setData(std::optional<model::ShopGoodsData> offer) {
    const protocol::PsCfgPropPack* pack = offer ? ShopTables::pack(offer->cfgData.goodsPropId()) : nullptr;
    showPicture(pack);
    if (pack) {
        showCaption(pack->name(), LocaleManager::getString("ShopGiftItem.djhqgd.@text"));
        m_offer = offer;
        m_offer->lastwindId = WindowType::WINDOW_SHOP_GOLD;
    } else {
        showCaption({});
        // Without this, a tap on the common banner would still open the previous pack.
        m_offer.reset();
    }
}

void ShopGiftItem::openPack() const {
    if (m_offer)
        WindowManager::showWindow(WindowType::WINDOW_GIFT, *m_offer);
}

} // namespace ruvid::windows
