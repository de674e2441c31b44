#pragma once

#include "config/constants/WindowType.hpp"
#include "protocol/tables/ShopRows.hpp"

#include <optional>

namespace ruvid::model {

/// An entry of one of the shop's lists.
struct ShopGoodsData {
    /// A row of the table, or one without a price for an item that is owned but not on sale.
    protocol::PsCfgShopGoods cfgData;
    /// How many of the item are in the bag.
    int num = 0;
    /// It is offered as the free first purchase.
    bool isTutorial = false;
    /// The window that the gift-pack window returns to.
    std::optional<WindowType> lastwindId;
};

/// Some of one item, in the bag or in a gift pack.
struct ShopPropData {
    const protocol::PsCfgProp* cfgData = nullptr;
    int num = 0;
};

} // namespace ruvid::model
