/*
 * Connects the shop's column to its rules. `initialize` builds the column and then subscribes to
 * events; opening the window and SHOP_GOODS_REFRESH both fetch the gift and the two shelves anew,
 * while SHOP_GIFT_REFRESH fetches the gift alone. A yes from a confirm window arrives as
 * SHOP_ON_BUY and goes straight to `ShopRules::buy`.
 */
#include "windows/shop/ShopGoldWindow.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "windows/shop/ShopColumn.hpp"
#include "windows/shop/ShopGiftItem.hpp"
#include "windows/shop/ShopRules.hpp"

namespace ruvid::windows {

ShopGoldWindow::ShopGoldWindow() : ShopDialog(LocaleManager::getString("shop.title.@text")) {}

void ShopGoldWindow::initialize() {
    ShopDialog::initialize();
    addColumn();
    listen();
}

void ShopGoldWindow::addColumn() {
    m_column = &addAt<ShopColumn>(freeArea.origin(), freeArea.size());
    m_gift = &m_column->content().add<ShopGiftItem>();
    m_column->addHeading();
    m_boosts = &m_column->addGrid<ShopGoldListItem>();
    m_column->addHeading();
    m_instantCash = &m_column->addGrid<ShopGoldListItem>();
}

void ShopGoldWindow::listen() {
    NResponder::add(ApplicationCMD::SHOP_GOODS_REFRESH, {this, &ShopGoldWindow::onRefresh});
    NResponder::add(ApplicationCMD::SHOP_GIFT_REFRESH, {this, &ShopGoldWindow::setGiftPackList});
    NResponder::add(ApplicationCMD::SHOP_ON_BUY, {this, &ShopRules::buy});
}

void ShopGoldWindow::onOpen() {
    ShopDialog::onOpen();
    onRefresh();
}

void ShopGoldWindow::onRefresh() {
    setGiftPackList();
    setGoodsList();
}

void ShopGoldWindow::setGiftPackList() {
    // Needs no `restack`, as the banner's picture has the same size with a pack and without one.
    m_gift->setData(ShopRules::giftOnOffer());
}

void ShopGoldWindow::setGoodsList() {
    m_boosts->setDataProvider(ShopRules::boosts());
    // The grids are created with a height of 0. Both have to be fitted before `restack`, which
    // would otherwise place the parts below by outdated heights.
    m_boosts->fitHeight();
    m_instantCash->setDataProvider(ShopRules::instantCash());
    m_instantCash->fitHeight();
    m_column->restack();
}

} // namespace ruvid::windows
