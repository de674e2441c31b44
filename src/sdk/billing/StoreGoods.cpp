/*
 * Turns a store product id into the goods it stands for, then hands those goods to the player. The
 * lookup tries super cash first, by the digits at the end of the id, and asks the config tables
 * for a gift pack only when there are none. The result holds one of the two, and crediting picks
 * its steps by which one it holds. Money, items and announcements each go through a guard of their
 * own, so that an error in one leaves the others to run.
 */
#include "sdk/billing/StoreGoods.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "config/tables/RuvidMetadataManager.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/log/Log.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/shop/ShopModelLocator.hpp"

#include <algorithm>
#include <array>

namespace ruvid::sdk {

using config::RuvidMetadataManager;
using protocol::PePropType;

namespace {

// Products whose purchase plays the money effect once; other super cash plays it twice. An id
// missing here still credits its full amount.
constexpr std::array<std::string_view, 6> superCashOnOffer{
    "com.plovix.ruvid.260",  "com.plovix.ruvid.1300",  "com.plovix.ruvid.2500",
    "com.plovix.ruvid.5200", "com.plovix.ruvid.12500", "com.plovix.ruvid.25500",
};

// Empty text is refused explicitly, because the search finds no wrong character in it either. So
// an id that ends in a point has no digits.
bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// 0 when the goods are no gift pack.
int packIdOf(const protocol::PsCfgShopGoods* goods) {
    const auto* prop = goods ? RuvidMetadataManager::instance().getItemById(goods->goodsPropId()) : nullptr;
    return prop && prop->funcType() == PePropType::PT_GIFT_PACK ? prop->id() : 0;
}

/// The store has consumed the purchase by now, so the error of a view or a listener must not cost the player
/// the rest of the goods.
void comeWhatMay(const auto& step) {
    platform::EventLoop::instance().guarded(step);
}

/// The digits after the last point, when they are all digits. Without a point, npos + 1 is 0: the whole id.
std::optional<std::string_view> superCashDigits(std::string_view productId) {
    // For "com.plovix.ruvid.260" the last point is at 16, so the suffix starts at 17 and is "260".
    // The start is at most the length of the id, so substr cannot throw.
    const auto suffix = productId.substr(productId.rfind('.') + 1);
    return isDigits(suffix) ? std::optional(suffix) : std::nullopt;
}

struct GiftPackFound {
    int goodsId = 0;
    int packId = 0;
    const protocol::PsCfgPropPack* contents = nullptr;
};

// Goes from the product id to a price prop, from there to the goods sold for it, and from the
// goods to their pack. Without goods the result stays 0, 0 and null; callers test only the
// contents to learn whether a pack was found.
GiftPackFound findGiftPack(std::string_view productId) {
    const auto& tables = RuvidMetadataManager::instance();
    const auto* goods = tables.getShopItemBypricePropId(tables.getSocialPaymentGiftId(productId));
    const int packId = packIdOf(goods);
    return {.goodsId = goods ? goods->id() : 0,
            .packId = packId,
            .contents = goods ? tables.getShopGiftById(packId) : nullptr};
}

void addSuperCash(const BigDecimal& amount) {
    comeWhatMay([&] { LoginModelLocator::instance().credit(Currency::Money, amount); });
}

void addItem(int itemId, int number) {
    comeWhatMay([&] { model::ShopModelLocator::addItem(itemId, number); });
}

void announce(const auto& event, const auto&... arguments) {
    comeWhatMay([&] { NResponder::dispatch(event, arguments...); });
}

void playEffect() {
    announce(ApplicationCMD::GET_MONEY_EFFECT, Currency::Money);
}

} // namespace

std::optional<StoreGoods> StoreGoods::find(std::string_view productId) {
    // The digits decide before the tables are asked, so a gift pack must not have an id that ends
    // in a point and digits: it would be credited as cash.
    if (const auto digits = superCashDigits(productId))
        return StoreGoods(
            SuperCash{std::string(*digits), std::ranges::count(superCashOnOffer, productId) > 0});
    if (const GiftPackFound found = findGiftPack(productId); found.contents)
        return StoreGoods(GiftPack{found.goodsId, found.contents});
    return std::nullopt;
}

void StoreGoods::logLookup(std::string_view productId) {
    if (superCashDigits(productId))
        return;
    // Repeats the lookup of find, so the pack id can be logged even where find gives nothing.
    const GiftPackFound found = findGiftPack(productId);
    Log::fatal(nullptr, "gift id：", found.packId);
    if (!found.contents)
        Log::fatal(nullptr, "_packCfg is null");
}

void StoreGoods::credit() const {
    // The type held picks the overload, so a new alternative in Content does not compile until it
    // has a credit of its own.
    std::visit([](const auto& content) { credit(content); }, m_content);
}

void StoreGoods::present() const {
    // Super cash has nothing to show here, so the call does nothing for it.
    if (const auto* pack = std::get_if<GiftPack>(&m_content))
        NResponder::dispatch(ApplicationCMD::ITEM_USE, config::ItemSource::PackReceived,
                             pack->contents->id());
}

void StoreGoods::credit(const SuperCash& superCash) {
    announce(ApplicationCMD::PAYMENT_MONEY_OK);
    playEffect();
    // The digits go over as text, so no conversion to a built-in integer limits the amount.
    addSuperCash(BigDecimal(superCash.digits));
    if (!superCash.isOnOffer)
        playEffect();
}

void StoreGoods::credit(const GiftPack& pack) {
    // Comes before the announcements, so that a listener to the refresh finds the pack already
    // recorded.
    model::ShopModelLocator::recordGiftReceived(pack.goodsId);
    announce(ApplicationCMD::SHOP_GIFT_REFRESH);
    announce(ApplicationCMD::PAYMENT_PACK_OK);
    for (const auto [itemId, number] : pack.contents->slots()) {
        const auto* prop = RuvidMetadataManager::instance().getItemById(itemId);
        if (!prop) {
            // An unknown item is logged and skipped, and the remaining slots are still credited.
            Log::fatal(nullptr, "The gift pack ", pack.contents->id(), " names the unknown item ", itemId);
        } else if (prop->funcType() == PePropType::PT_SUPER_CASH) {
            // For this kind of item the slot's number is an amount of money for the wallet, not a
            // count for the bag.
            addSuperCash(number);
            playEffect();
        } else {
            addItem(itemId, number);
        }
    }
}

} // namespace ruvid::sdk
