/*
 * Buys super cash and packs for money through a prepared phone account, then compares the orders
 * made there with what the game credits. Most tests begin with startOnPhone, and the store has to
 * be opened once before an order goes through at the first tap. Crashes after a purchase show
 * whether it was saved, and a scripted failure shows how a late delivery is made up for. Which
 * offers remain is read from the banners and the gift panel.
 */
#include "play/shop/ShoppingTest.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "widgets/ItemUseItem.hpp"
#include "windows/shop/ShopGiftItem.hpp"
#include "windows/store/Checkout.hpp"

namespace ruvid::test {
namespace {

using testing::ElementsAre;

constexpr auto nightShiftBanner = "sc_hd_1";
constexpr auto tycoonBanner = "sc_hd_dt6";

class StoreTest : public ShoppingTest {
protected:
    void startOnPhone(const PreparedSave& save = {}) {
        standIn();
        phone();
        start(save);
    }

    static void buyPack(DisplayObject& banner, std::string_view price) {
        tap(banner);
        waitForWindow(WINDOW_GIFT);
        // The price is the text on the buying button, so a wrong price in the window fails here as
        // well.
        tapText(price);
        advance(2s);
    }
};

TEST_F(StoreTest, SuperCashIsCreditedExactlyAndClosesTheStore) {
    startOnPhone({.superCash = 100000});
    openStore();
    tapText("$1");
    advance(2s);
    EXPECT_EQ(WindowManager::currentWindow(), std::nullopt);

    crashAndRestart();
    // 100000 + 260: a large balance must not swallow or round the small amount.
    EXPECT_EQ(superCash(), 100260);
    EXPECT_EQ(phone().account.ordersMade, 1);
}

TEST_F(StoreTest, EachGiftOfTheStoreIsSoldOnce) {
    startOnPhone();
    openStore();
    // The place is remembered because the banners move up. After the first sale the second banner
    // stands here, and after both are sold a tap here must open nothing.
    const Point top = centerOf(get(nightShiftBanner));
    buyPack(get(nightShiftBanner), "$4.99");
    EXPECT_THAT(labels(&get<widgets::ItemUseItem>()), ElementsAre(text("ItemUseItem.nygm"), "Night Shift"));
    dismissCard();
    EXPECT_EQ(WindowManager::currentWindow(), WINDOW_ANDROID_IAB);
    EXPECT_EQ(centerOf(get(tycoonBanner)), top);
    buyPack(get(tycoonBanner), "$19.99");
    EXPECT_EQ(phone().account.ordersMade, 2);

    crashAndRestart();
    // The dearer pack brings 4000, as the late delivery below shows on its own, and the other one
    // the remaining 800.
    EXPECT_EQ(superCash(), 4800);
    EXPECT_EQ(owned(1107), 1);
    openStore();
    tap(top);
    EXPECT_EQ(WindowManager::currentWindow(), WINDOW_ANDROID_IAB);
}

TEST_F(StoreTest, APackOfTheShopEndsItsOffers) {
    startOnPhone();
    openShop();
    buyPack(get<windows::ShopGiftItem>(), "$1.99");
    // Without a visit to the store, the first order only starts the billing service.
    EXPECT_EQ(superCash(), 0);
    tapText("$1.99");
    advance(2s);
    dismissCard();
    EXPECT_TRUE(shows("Owned: 2", &tileOf(dynamite)));

    // After 96 hours a daily pack could be on offer, but having bought a pack in the shop ends
    // those offers too. The store's own banners are not affected.
    crashAndRestart(96h);
    openShop();
    EXPECT_THAT(labels(&get<windows::ShopGiftItem>()), testing::IsEmpty());
    closeWindow();
    openStore();
    EXPECT_NE(find(nightShiftBanner), nullptr);
}

TEST_F(StoreTest, APackDeliveredAtALaterStartIsRecordedAsWhatItIs) {
    startOnPhone();
    openStore();
    // An ordinary reply is scripted ahead of the 503, so the failure strikes later in the
    // purchase. The pack's super cash must still be outstanding before the crash, or the rest
    // would prove nothing.
    standIn().script(standin::paths::messages, {});
    standIn().script(standin::paths::messages, {.status = 503, .body = ""});
    buyPack(get(tycoonBanner), "$19.99");
    ASSERT_EQ(superCash(), 0);

    crashAndRestart();
    openStore();
    advance(2s);
    EXPECT_EQ(superCash(), 4000);
    // The sold pack's banner is gone and the other one stays, so the late delivery was booked
    // under the right pack.
    EXPECT_EQ(find(tycoonBanner), nullptr);
    EXPECT_NE(find(nightShiftBanner), nullptr);
}

TEST_F(StoreTest, AnOrderAcceptedAfterItsWindowHasClosedBuysNothing) {
    startOnPhone();
    openStore();
    closeWindow();
    // No button is left to tap once the store is closed, so the order is placed directly.
    windows::Checkout::order(8101);
    advance(2s);
    EXPECT_EQ(phone().account.ordersMade, 0);
}

TEST_F(StoreTest, ADesktopSaysThatItHasNoStore) {
    // phone() is left out here, which makes this a desktop without a billing service.
    standIn();
    start({});
    openStore();
    tapText("$1");
    advance(0.5s);
    EXPECT_TRUE(mentions("Service not ready"));
    EXPECT_EQ(superCash(), 0);
}

} // namespace
} // namespace ruvid::test
