/*
 * Looks up single rows of the config tables by id. Each public function passes the manager's
 * result through expect, together with the name that the log entry should carry, so a miss is
 * reported in one place and in one form.
 */
#include "windows/shop/ShopTables.hpp"

#include "config/tables/RuvidMetadataManager.hpp"
#include "framework/log/Log.hpp"

namespace ruvid::windows::ShopTables {

using config::RuvidMetadataManager;

namespace {

// Returns the row just as it came, null included, so a caller has to test it before use, as
// DailyReward::dueBy does.
template <typename Row>
const Row* expect(const Row* row, std::string_view kind, int id) {
    if (!row)
        Log::fatal(nullptr, kind, " not found: ", id);
    return row;
}

} // namespace

const protocol::PsCfgProp* item(int id) {
    return expect(RuvidMetadataManager::instance().getItemById(id), "Item", id);
}

const protocol::PsCfgPropPack* pack(int id) {
    return expect(RuvidMetadataManager::instance().getShopGiftById(id), "Gift pack", id);
}

const protocol::PsCfgShopGoods* goods(int id) {
    return expect(RuvidMetadataManager::instance().getShopItemById(id), "Goods", id);
}

const protocol::PsCfgPaymentProduct* product(int id) {
    return expect(RuvidMetadataManager::instance().getPaymentProductById(id), "Payment product", id);
}

} // namespace ruvid::windows::ShopTables
