/*
 * Carries out the steps that the shop's tests share: scrolling, finding an item's tile and button,
 * buying, and reading the bag. Lookups go from an item id to its tile and from there to the
 * button, so the shop must be open for them.
 */
#include "play/shop/ShoppingTest.hpp"

#include "config/tables/RuvidMetadataManager.hpp"
#include "model/shop/ItemModelLocator.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/windows/Window.hpp"
#include "widgets/ItemUseItem.hpp"
#include "windows/shop/GoodsCard.hpp"
#include "windows/shop/ShopGoldListItem.hpp"

namespace ruvid::test {

using config::RuvidMetadataManager;

namespace {

constexpr Point middle{270, 480};
constexpr double wholeWay = 30;

} // namespace

void ShoppingTest::scrollUp() {
    wheel(middle, wholeWay);
    advance(1s);
}

void ShoppingTest::scrollDown() {
    wheel(middle, -wholeWay);
    advance(1s);
}

// Tiles without data are passed over. An item without a tile throws, so buttonOf() and buy() stop
// there with its id in the message.
DisplayObject& ShoppingTest::tileOf(int itemId) {
    for (auto* tile : findAll<windows::ShopGoldListItem>())
        if (tile->data() && tile->data()->cfgData.goodsPropId() == itemId)
            return *tile;
    throw std::runtime_error(fmt::format("The shop has no tile for item {}", itemId));
}

Button& ShoppingTest::buttonOf(int itemId) {
    return get<windows::GoodsCard>({}, &tileOf(itemId)).button();
}

void ShoppingTest::buy(int itemId) {
    tap(buttonOf(itemId));
    advance(0.5s);
    tapText(text("shop.buy"));
    // The shop is also what remains after a refused purchase, so reaching it does not prove a
    // sale. Callers check the wallet or the message.
    waitForWindow(WINDOW_SHOP_GOLD);
}

void ShoppingTest::dismissCard() {
    tap(get<widgets::ItemUseItem>());
    // Fails if a second card was waiting behind the first.
    EXPECT_EQ(find<widgets::ItemUseItem>(), nullptr);
}

std::string ShoppingTest::nameOf(int itemId) {
    return RuvidMetadataManager::instance().getItemById(itemId)->name();
}

int ShoppingTest::owned(int itemId) {
    return ItemModelLocator::instance().countOf(itemId);
}

protocol::PsCfgShopGoods& ShoppingTest::goodsRow(int id) {
    // The cast gives write access to the row in the table itself, so a change reaches whatever
    // reads that row afterwards. The id must exist, because the result is dereferenced at once.
    return const_cast<protocol::PsCfgShopGoods&>(*RuvidMetadataManager::instance().getShopItemById(id));
}

} // namespace ruvid::test
