#pragma once

#include "framework/models/Model.hpp"
#include "model/records/GiftVO.hpp"
#include "model/shop/ShopGoodsData.hpp"
#include "platform/core/SingletonFactory.hpp"

namespace ruvid::model {

/// What the shop offers this player, and its way into the bag.
class ShopModelLocator : public Model, public Singleton<ShopModelLocator> {
public:
    /// The goods ids of the store's two one-time gifts.
    static constexpr int CHARGE_GIFT_1 = 10101;
    static constexpr int CHARGE_GIFT_2 = 10102;

    /// Tiles to a row of the shop.
    static constexpr int columns = 3;

    ShopModelLocator() { isPersistant = true; }

    /// The first start and the offers bought, as the save has them.
    [[nodiscard]] static GiftVO gifts();

    /// Notes that a pack has been delivered: one of the two charge gifts, or else a pack of the gift area.
    static void recordGiftReceived(int goodsId);

    /// The day of the first start is day 1.
    [[nodiscard]] static int getUseLoginDays();

    /// Whether the novice packs are on offer, in place of the daily ones.
    [[nodiscard]] static bool isNewbiePhase();

    /// What is in the bag, without items that the tables do not know.
    [[nodiscard]] static std::vector<ShopPropData> bagProp();

    /// The goods of one list. With `includeBagItem`, owned items that are not on sale follow, and then empty
    /// entries that fill the last row.
    [[nodiscard]] static std::vector<std::optional<ShopGoodsData>>
    getGoldShopItemsByType(protocol::PePropCategory2 type, bool includeBagItem = false);

    static void addItem(int itemId, int num);

    /// Uses an item: one from the bag with `onlyForUse`, else one that has just been bought.
    static void userItem(int itemId, bool onlyForUse);
};

} // namespace ruvid::model

namespace ruvid {
using model::ShopModelLocator;
}
