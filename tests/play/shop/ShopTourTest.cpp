#include "play/LanguageTour.hpp"
#include "play/shop/ShoppingTest.hpp"
#include "windows/settings/SettingRow.hpp"
#include "windows/shop/ShopGiftItem.hpp"

namespace ruvid::test {
namespace {

/// Draws every state of these windows in each language, which finds missing texts and pictures, and gives the
/// screenshots to judge their looks by.
class ShopTourTest : public LanguageTour<ShoppingTest> {
protected:
    // Takes the first button found, so the pack's window must already be open. The four seconds
    // leave time for the order to be delivered and its card to appear.
    static void buyOpenPack() {
        tap(get<Button>());
        advance(4s);
    }
};

TEST_P(ShopTourTest, Shop) {
    standIn();
    phone();
    // 300 covers one dynamite at 240. The 60 left over is too little for the item bought next,
    // which leads to the refused state.
    start({.superCash = 300});
    // Visiting the store starts the billing service. Without this visit the first tap on the
    // pack's price would only start it and buy nothing.
    openStore();
    closeWindow();
    openShop();
    look("shop-top");
    tap(buttonOf(dynamite));
    look("shop-confirm-boost");
    tapText(text("shop.buy"));
    look("shop-received");
    dismissCard();
    scrollDown();
    tap(buttonOf(2104));
    look("shop-confirm-cash");
    tapText(text("shop.buy"));
    look("shop-refused");

    scrollUp();
    tap(get<windows::ShopGiftItem>());
    look("shop-pack");
    buyOpenPack();
    look("shop-pack-received");
    dismissCard();
    look("shop-owned");
}

TEST_P(ShopTourTest, DailyPack) {
    // After 97 hours the starter pack has run out and a daily pack is on offer.
    start({.away = 97h});
    openShop();
    look("shop-daily-pack");
    tap(get<windows::ShopGiftItem>());
    look("shop-daily-pack-open");
}

TEST_P(ShopTourTest, Store) {
    standIn();
    phone();
    start({});
    openStore();
    look("store-top");
    scrollDown();
    look("store-end");
    scrollUp();
    for (const auto* banner : {"sc_hd_1", "sc_hd_dt6"}) {
        tap(banner);
        look(fmt::format("store-{}", banner));
        buyOpenPack();
        dismissCard();
        look(fmt::format("store-after-{}", banner));
    }
    closeWindow();
    openShop();
    drag({270, 760}, {270, 460}, 0.5s, 0.5s);
    look("store-goods-in-shop");
    tap(buttonOf(1108));
    look("store-goods-used");
}

TEST_P(ShopTourTest, DailyRewards) {
    start({});
    openSignIn();
    look("sign-offline");

    standIn();
    restart();
    for (int day = 1; day <= 7; ++day) {
        openSignIn();
        if (day == 1 || day == 7)
            look(fmt::format("sign-day{}", day));
        tapText(text("Sign.pickUp"));
        if (day == 7)
            look("sign-collected");
        closeWindow();
        // The day moves on while the window is closed, so the next opening asks afresh. Every day
        // is collected, but only the first and the seventh are drawn.
        standIn().passDays(1);
    }
}

TEST_P(ShopTourTest, Settings) {
    start({});
    openSettings();
    look("settings-player");

    setSetting("ShowLog", "1");
    restart();
    openSettings();
    tapText(text("setting.close"));
    look("settings-developer");
    tap(get<Button>({}, &get<windows::SettingRow>()));
    look("settings-language");
    // Choosing the language on show changes nothing.
    tapText(GetParam() == std::string_view("zh_TW") ? "简体中文" : "繁體中文");
    look("settings-switched");
    tapText("gm");
    look("settings-gm");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopTourTest, testing::Values("en_US", "zh_CN", "zh_TW"));

} // namespace
} // namespace ruvid::test
