#pragma once

#include "model/shop/ShopGoodsData.hpp"

namespace ruvid::framework {
class BigDecimal;
}

/// What the shop offers today, and what buying with super cash does.
namespace ruvid::windows::ShopRules {

using Shelf = std::vector<std::optional<model::ShopGoodsData>>;

/// A novice pack during the first days, then a daily one; none once a pack has been bought.
[[nodiscard]] std::optional<model::ShopGoodsData> giftOnOffer();

/// The tiles of the two grids. Until the free first purchase has been made, it is the first boost.
[[nodiscard]] Shelf boosts();
[[nodiscard]] Shelf instantCash();

/// Whether the tables have the goods' item, and the item that it is priced in. Logs the one that they lack.
[[nodiscard]] bool isSellable(const protocol::PsCfgShopGoods& goods);

/// What an instant-cash item pays when it is bought: every owned mine counts with the income of the one on
/// screen, doubled where its own ad boost runs.
[[nodiscard]] framework::BigDecimal cashFor(const protocol::PsCfgProp& item);

/// Charges the price, and starts the boost or pays the cash. A bubble says why, if it cannot.
/// Goods that are in the bag are not sold.
void buy(const protocol::PsCfgShopGoods& goods);

void takeFreeBoost(const protocol::PsCfgShopGoods& goods);

/// Uses one from the bag. Instant cash that would pay nothing stays there, and a bubble says why.
void use(const protocol::PsCfgProp& item);

} // namespace ruvid::windows::ShopRules
