/*
 * Chooses what the shop offers and carries out buying, using and the free boost. The functions
 * keep no state of their own; they work on the model locators and `ShopTables`. A purchase enters
 * through `buy`, which checks the goods and passes them on by category, and `pay` has to succeed
 * before anything is granted.
 */
#include "windows/shop/ShopRules.hpp"

#include "framework/number/BigNumberUtil.hpp"
#include "framework/number/NumberText.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/shop/AdModelLocator.hpp"
#include "model/shop/ItemModelLocator.hpp"
#include "model/shop/ShopModelLocator.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/TipManager.hpp"
#include "windows/shop/ShopTables.hpp"

namespace ruvid::windows::ShopRules {

using protocol::PsCfgShopGoods;
using enum protocol::PePropCategory2;

namespace {

// On false the player has already been told, so callers simply stop.
bool pay(const PsCfgShopGoods& goods) {
    const bool paid = LoginModelLocator::instance().charge(Currency::Money, goods.pricePropNumber());
    if (!paid)
        TipManager::bubble(LocaleManager::getString("shop.notEnoughTip.@text"));
    return paid;
}

void sayNothingIsEarned() {
    TipManager::bubble(LocaleManager::getString("shop.noIdleIncome.@text"));
}

void buyBoost(const PsCfgShopGoods& goods) {
    if (pay(goods))
        ShopModelLocator::userItem(goods.goodsPropId(), /*onlyForUse=*/false);
}

void buyCash(const PsCfgShopGoods& goods) {
    // The cash is worked out before the payment, so that nothing is charged when it comes to zero.
    // The row can be dereferenced because `buy` has let only sellable goods through.
    const BigDecimal cash = cashFor(*ShopTables::item(goods.goodsPropId()));
    if (cash.isZero()) {
        sayNothingIsEarned();
    } else if (pay(goods)) {
        LoginModelLocator::instance().credit(Currency::Gold, cash);
        TipManager::bubble(LocaleManager::getString("ShopGoldListItem.hdjsxj.@text") +
                           BigNumberUtil::print(cash));
    }
}

} // namespace

std::optional<model::ShopGoodsData> giftOnOffer() {
    if (ShopModelLocator::gifts().isReceivedGift)
        return std::nullopt;

    const bool isNovice = ShopModelLocator::isNewbiePhase();
    const Shelf packs =
        ShopModelLocator::getGoldShopItemsByType(isNovice ? PC2_GIFT_PACK_NOVICE : PC2_GIFT_PACK_RANDOM);
    // Has to come before the modulo, which would divide by zero on an empty shelf.
    if (packs.empty())
        return std::nullopt;
    const int turn = isNovice ? 0 : ShopModelLocator::getUseLoginDays() % static_cast<int>(packs.size());
    return packs.at(std::max(turn - 1, 0));
}

Shelf boosts() {
    Shelf shelf = ShopModelLocator::getGoldShopItemsByType(PC2_BOOST, /*includeBagItem=*/true);
    // The flag turns true once the free boost has been taken, so the mark is set while it is still
    // false. It goes on this local shelf only, and the next call works it out again.
    if (!shelf.empty() && !LoginModelLocator::instance().isFirstBuy)
        shelf.front()->isTutorial = true;
    return shelf;
}

Shelf instantCash() {
    return ShopModelLocator::getGoldShopItemsByType(PC2_INSTANT_CASH, /*includeBagItem=*/true);
}

bool isSellable(const PsCfgShopGoods& goods) {
    return ShopTables::item(goods.goodsPropId()) && ShopTables::item(goods.pricePropId());
}

BigDecimal cashFor(const protocol::PsCfgProp& item) {
    const auto& world = GameWorldModelLocator::instance();
    // A parameter that is not a number counts as 0 seconds. The cash is then zero, and `buyCash`
    // declines the sale.
    const double seconds = parseNumber(item.funcParam1()).value_or(0);
    const BigDecimal perMine = world.getDPI() * model::MineEconomy::activeFactor * seconds *
                               ItemModelLocator::instance().getSpeedValue();

    BigDecimal total;
    // Only the number of mines and their boosts matter here, not their own incomes. At 100 per
    // mine, three mines with one boosted give 200 plus 100 times `boostFactor`; no mines give
    // zero.
    for (const auto& [id, mine] : world.minefieldData)
        total += perMine * (AdModelLocator::getSpeedupLeftTime(mine) > 0 ? AdModelLocator::boostFactor : 1);
    return total;
}

void buy(const PsCfgShopGoods& goods) {
    // The event brings only the goods' row, so the bag is asked again here instead of relying on
    // what the tile showed when it was filled.
    if (!isSellable(goods) || ItemModelLocator::instance().countOf(goods.goodsPropId()) > 0)
        return;
    if (goods.category2() == PC2_BOOST)
        buyBoost(goods);
    else if (goods.category2() == PC2_INSTANT_CASH)
        buyCash(goods);
}

void use(const protocol::PsCfgProp& item) {
    // The amount is tested before `userItem` is called, so an item that would pay nothing is not
    // spent.
    if (item.funcType() == protocol::PePropType::PT_INSTANT_CASH &&
        ItemModelLocator::instance().instantCash(item).isZero())
        sayNothingIsEarned();
    else
        ShopModelLocator::userItem(item.id(), /*onlyForUse=*/true);
}

void takeFreeBoost(const PsCfgShopGoods& goods) {
    auto& login = LoginModelLocator::instance();
    // Sets the flag and returns its old value in one step: the first call gets false and goes on,
    // a second press gets true and leaves.
    if (std::exchange(login.isFirstBuy, true))
        return;
    // The claim is saved before the boost is given, so that the order favours losing the free
    // boost over giving it twice.
    SystemManager::saveModel(login);
    ShopModelLocator::userItem(goods.goodsPropId(), /*onlyForUse=*/false);
}

} // namespace ruvid::windows::ShopRules
