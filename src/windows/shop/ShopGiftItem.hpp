#pragma once

#include "model/shop/ShopGoodsData.hpp"
#include "windows/shop/PackBanner.hpp"

namespace ruvid::windows {

/// The top of the shop: the pack on offer, which a tap opens, or else the common banner.
class ShopGiftItem : public PackBanner {
public:
    ShopGiftItem();

    void setData(std::optional<model::ShopGoodsData> offer);

private:
    void openPack() const;

    std::optional<model::ShopGoodsData> m_offer;
};

} // namespace ruvid::windows
