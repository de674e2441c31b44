/*
 * Shows one offer of the shop and decides what a press on it does. `onData` sets every part anew,
 * because the tile may have shown other goods before. `m_salePrice` ties the steps together: it is
 * set only where a press would lead to a purchase, and `showAffordable` dims the button by it,
 * both after new goods and when the super cash changes. `onBtnClick` then goes by the bag first,
 * the free boost second and the category last.
 */
#include "windows/shop/ShopGoldListItem.hpp"

#include "engine/display/Quad.hpp"
#include "framework/text/StringUtil.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/shop/ShopModelLocator.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/DialogParts.hpp"
#include "widgets/parts/Skins.hpp"
#include "widgets/tutorial/TutorialImg.hpp"
#include "windows/shop/GoodsCard.hpp"
#include "windows/shop/ShopRules.hpp"
#include "windows/shop/ShopTables.hpp"

namespace ruvid::windows {

using model::ShopGoodsData;
using protocol::PePropCategory2;

namespace {

constexpr double priceIconSize = 54;
constexpr Rect ownedStrip{9, 218, 275, 44};
constexpr double ownedStripAlpha = 0.5;
// In the room that the card makes beside its picture, clear of the button all the way down its bob, so that
// the arrow reads as a pointer to the button and not as a part of the goods' icon.
constexpr Point hintOffset{90, -50};

} // namespace

ShopGoldListItem::ShopGoldListItem() {
    setSize(GoodsCard::tileSize);
    m_emptySlot = &addImage(*this, "sc_wpk2");
    m_card = &add<GoodsCard>(WideButton::Face::Green, Callback<>(this, &ShopGoldListItem::onBtnClick));

    WideButton& button = m_card->button();
    m_price =
        &addAmount(button, superCashIcon, priceIconSize, button.faceCenter(), {.align = HAlign::Center});
    addOwnedStrip();
    m_hint = &m_card->add<widgets::TutorialImg>();
}

void ShopGoldListItem::onCreate() {
    GListItemRenderer::onCreate();
    // Keeps the dimming up to date between two fillings, as a purchase elsewhere in the shop
    // changes the balance without changing this tile's price.
    LoginModelLocator::instance().bind(&LoginModelLocator::moneyValue,
                                       {this, &ShopGoldListItem::showAffordable});
}

void ShopGoldListItem::addOwnedStrip() {
    m_ownedStrip = &m_card->addAt<Sprite>(ownedStrip.origin());
    m_ownedStrip->add<Quad>(ownedStrip.size(), 0x000000).setAlpha(ownedStripAlpha);
    m_ownedCount =
        &addText(*m_ownedStrip, {}, Rect(ownedStrip.size()), {.size = 30, .align = HAlign::Center});
}

void ShopGoldListItem::onData(const Data& goods) {
    m_emptySlot->setVisible(!goods);
    m_card->setVisible(goods.has_value());
    // The arrow and the price are cleared before the early return. Otherwise an empty slot would
    // keep the old price, and a change in super cash would go on dimming by it.
    m_hint->hideTutorial();
    m_salePrice.reset();
    if (!goods)
        return;

    const protocol::PsCfgProp* item = ShopTables::item(goods->cfgData.goodsPropId());
    if (item)
        m_card->show(item->name(), item->iconRes());
    else
        m_card->show({}, std::nullopt);
    // Goods in the bag need only their own row, as nothing is paid for them; the others need the
    // currency's row too. `onBtnClick` relies on this when it dereferences the item's row without
    // a test.
    m_card->button().setEnabled(item && (goods->num > 0 || ShopRules::isSellable(goods->cfgData)));

    showPrice(*goods);
    updateNum(goods->num);
    // With none in the bag and a price of 50 this is 50; with two in the bag, or for the free
    // boost, it is empty. It has to be set before `showAffordable` reads it.
    m_salePrice = goods->num == 0 && !goods->isTutorial ? std::optional(goods->cfgData.pricePropNumber())
                                                        : std::nullopt;
    showAffordable();
    m_card->movePictureAside(goods->isTutorial);
    // When the owned strip shows, the arrow moves up by its height, from (90, -50) to (90, -94).
    if (goods->isTutorial)
        m_hint->showTutorial(m_card->button(), hintOffset - Point(0, goods->num > 0 ? ownedStrip.height : 0));
}

void ShopGoldListItem::showPrice(const ShopGoodsData& goods) {
    const int currencyId = goods.cfgData.pricePropId();
    // An id of 0 stands for no currency and is not looked up. Without a row the icon stays as it
    // was.
    if (const auto* currency = currencyId != 0 ? ShopTables::item(currencyId) : nullptr)
        m_price->setIcon(AmountTag::currencyIcon(currency->iconRes()));
    m_price->setText(std::to_string(goods.isTutorial ? 0 : goods.cfgData.pricePropNumber()));
}

// The price and the button's label share one face, so only one of them shows. With 3 in the bag
// the price gives way to the strip and the label for using; with 0 the label is empty and the
// price is back.
void ShopGoldListItem::updateNum(int count) {
    const bool isOwned = count > 0;
    m_price->setVisible(!isOwned);
    m_ownedStrip->setVisible(isOwned);
    m_ownedCount->setText(StringUtil::substitute(LocaleManager::getString("shop.remainNum.@text"), count));
    m_card->button().setLabel(isOwned ? LocaleManager::getString("shop.use.@text") : "");
}

void ShopGoldListItem::showAffordable() {
    // The press still opens the offer, whose purchase says that the super cash is short.
    m_card->button().setDimmed(m_salePrice &&
                               !LoginModelLocator::instance().canAfford(Currency::Money, *m_salePrice));
}

// An empty slot hides the whole card, button included, so there are goods whenever a press arrives
// here.
void ShopGoldListItem::onBtnClick() const {
    // A copy, as using or buying refills the tile.
    const ShopGoodsData goods = data().value();
    const PePropCategory2 category = goods.cfgData.category2();

    // The bag comes before the free boost: a first boost that is already owned is used up, and the
    // free one stays available. Goods of a category not named below do nothing.
    if (goods.num > 0)
        ShopRules::use(*ShopTables::item(goods.cfgData.goodsPropId()));
    else if (goods.isTutorial)
        ShopRules::takeFreeBoost(goods.cfgData);
    else if (category == PePropCategory2::PC2_BOOST)
        WindowManager::showWindow(WindowType::WINDOW_BUY_CONFIRM, goods.cfgData, /*hideCurrent=*/false);
    else if (category == PePropCategory2::PC2_INSTANT_CASH)
        WindowManager::showWindow(WindowType::WINDOW_BUY_GOLD_CONFIRM, goods.cfgData, /*hideCurrent=*/false);
}

} // namespace ruvid::windows
