#pragma once

#include "protocol/tables/ShopRows.hpp"

/// The rows that an offer cannot do without. One that the tables lack is logged, and is null.
namespace ruvid::windows::ShopTables {

const protocol::PsCfgProp* item(int id);
const protocol::PsCfgPropPack* pack(int id);
const protocol::PsCfgShopGoods* goods(int id);
const protocol::PsCfgPaymentProduct* product(int id);

} // namespace ruvid::windows::ShopTables
