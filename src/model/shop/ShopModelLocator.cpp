/*
 * Joins the goods table with the player's bag to make the shop's lists, and keeps track of the
 * gift offers. It holds no stock of its own: counts come from ItemModelLocator and gift flags are
 * read from the save on each call. Adding and using items go through the bag first and then
 * announce SHOP_GOODS_REFRESH, so that listeners find the new counts.
 */
#include "model/shop/ShopModelLocator.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "config/tables/MetadataManager.hpp"
#include "config/tables/RuvidMetadataManager.hpp"
#include "framework/events/NResponder.hpp"
#include "model/save/ProgressSaver.hpp"
#include "model/save/SQLlite.hpp"
#include "model/shop/ItemModelLocator.hpp"
#include "platform/core/Numbers.hpp"

#include <algorithm>
#include <functional>

namespace ruvid::model {

using protocol::PePropCategory2;
using protocol::PeShopCategory1;
using protocol::PsCfgShopGoods;

namespace {

constexpr int secondsPerDay = 86'400;
constexpr int noviceDays = 3;

const std::vector<PsCfgShopGoods>& allGoods() {
    return config::MetadataManager::instance().metadata().shopGoodsList;
}

bool isInShop(const PsCfgShopGoods& goods) {
    return goods.category1() == PeShopCategory1::SC1_BOOST;
}

bool isOnSale(int itemId) {
    return std::ranges::any_of(allGoods(), [&](const PsCfgShopGoods& goods) {
        return isInShop(goods) && goods.goodsPropId() == itemId;
    });
}

std::vector<ShopPropData> ownedButNotOnSale(PePropCategory2 type) {
    auto items = ShopModelLocator::bagProp();
    // The bag keeps entries whose count has fallen to 0, so these have to be dropped here. The row
    // can be used without a null test because bagProp leaves unknown items out.
    std::erase_if(items, [&](const ShopPropData& item) {
        return item.num <= 0 || item.cfgData->category2() != type || isOnSale(item.cfgData->id());
    });
    // The highest display order comes first, and items of equal order stay in bag order.
    std::ranges::stable_sort(items, std::greater(),
                             [](const auto& item) { return item.cfgData->displayOrder(); });
    return items;
}

ShopGoodsData withoutPrice(const ShopPropData& item) {
    return {.cfgData = {.category1 = PeShopCategory1::SC1_BOOST,
                        .category2 = item.cfgData->category2(),
                        .goodsPropId = item.cfgData->id(),
                        .goodsPropNumber = item.num,
                        .pricePropId = 0,
                        .pricePropNumber = 0},
            .num = item.num};
}

} // namespace

GiftVO ShopModelLocator::gifts() {
    return SQLlite::instance().loadGiftFromDB();
}

void ShopModelLocator::recordGiftReceived(int goodsId) {
    // Each update writes its fields together, so the old values are read first. Without them,
    // noting one charge gift would clear the other.
    const GiftVO before = gifts();
    if (goodsId == CHARGE_GIFT_1 || goodsId == CHARGE_GIFT_2)
        SQLlite::instance().updateChargeGift(before.chargeGift1Received || goodsId == CHARGE_GIFT_1,
                                             before.chargeGift2Received || goodsId == CHARGE_GIFT_2);
    else
        SQLlite::instance().updateGift(before.registTime, true, true);
    ProgressSaver::saveSoon();
}

int ShopModelLocator::getUseLoginDays() {
    // Days are spans of 24 hours from the first start, not calendar days: after 90,000 seconds the
    // division gives 1, so it is day 2.
    return toInt32((StringUtils::getUtcTimes() - gifts().registTime) / secondsPerDay + 1);
}

bool ShopModelLocator::isNewbiePhase() {
    // The phase lasts through day 3, that is until 259,200 seconds after the first start, and ends
    // sooner once the gift flag is set.
    return getUseLoginDays() <= noviceDays && !gifts().isNewbieGiftReceived;
}

std::vector<ShopPropData> ShopModelLocator::bagProp() {
    std::vector<ShopPropData> items;
    for (const ItemVO& entry : ItemModelLocator::instance().itemList())
        if (const auto* row = config::RuvidMetadataManager::instance().getItemById(entry.templateID))
            items.push_back({row, entry.count});
    return items;
}

std::vector<std::optional<ShopGoodsData>> ShopModelLocator::getGoldShopItemsByType(PePropCategory2 type,
                                                                                   bool includeBagItem) {
    std::vector<std::optional<ShopGoodsData>> list;
    for (const PsCfgShopGoods& goods : allGoods())
        if (isInShop(goods) && goods.category2() == type)
            list.emplace_back(
                ShopGoodsData{goods, ItemModelLocator::instance().countOf(goods.goodsPropId())});

    if (includeBagItem) {
        for (const ShopPropData& item : ownedButNotOnSale(type))
            list.emplace_back(withoutPrice(item));
        // Seven entries get two empty ones to make nine. A list without entries stays empty, as 0
        // is already a multiple of the row length.
        while (list.size() % columns != 0)
            list.emplace_back();
    }
    return list;
}

void ShopModelLocator::addItem(int itemId, int num) {
    ItemModelLocator::instance().addItemByID(itemId, num);
    NResponder::dispatch(ApplicationCMD::SHOP_GOODS_REFRESH);
}

// A bought item is put into the bag first because useItem takes it from there; for a boost or
// instant cash the count ends where it began. Other kinds are not used up by useItem and stay in
// the bag.
void ShopModelLocator::userItem(int itemId, bool onlyForUse) {
    ItemModelLocator& bag = ItemModelLocator::instance();
    // Only this branch announces ITEM_USE itself, since addItemByID already does so with the
    // source ItemReceived.
    if (onlyForUse)
        NResponder::dispatch(ApplicationCMD::ITEM_USE, config::ItemSource::ItemUsed, itemId);
    else
        bag.addItemByID(itemId, 1);
    bag.useItemByID(itemId);
    NResponder::dispatch(ApplicationCMD::SHOP_GOODS_REFRESH);
}

} // namespace ruvid::model
