/*
 * Buys, uses and is refused goods in the shop window, then reads the result from the wallet, the
 * bag, the income factor and the texts on tiles and cards. Many tests crash and restart the game
 * before the last checks, so that those see what was saved and not what was in memory. Restarts
 * with a duration also move the clock, which is how boosts run out and gift offers change. A few
 * tests spoil rows of the game's tables to reach states that good data never gives.
 */
#include "model/shop/ItemModelLocator.hpp"
#include "play/shop/ShoppingTest.hpp"
#include "ui/controls/GIcon.hpp"
#include "ui/controls/GLabel.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "widgets/ItemUseItem.hpp"
#include "widgets/tutorial/TutorialImg.hpp"
#include "windows/shop/GoodsCard.hpp"
#include "windows/shop/ShopGiftItem.hpp"

namespace ruvid::test {
namespace {

using testing::ElementsAre;

class ShopTest : public ShoppingTest {
protected:
    static double incomeFactor() { return ItemModelLocator::instance().getSpeedValue(); }
    // Reads the card that announces an item, so a card has to be open; dismissCard() takes it
    // away.
    static auto cardTexts() { return labels(&get<widgets::ItemUseItem>()); }
    static auto giftTexts() { return labels(&get<windows::ShopGiftItem>()); }

    // The hint widget stays on the tile when there is nothing to show, so its children are counted
    // and its presence proves nothing.
    static bool hasHint(int itemId) {
        return get<widgets::TutorialImg>({}, &tileOf(itemId)).numChildren() > 0;
    }

    static bool isDimmed(int itemId) {
        return get<windows::GoodsCard>({}, &tileOf(itemId)).button().isDimmed();
    }
};

TEST_F(ShopTest, TheFirstBoostIsFreeOnce) {
    start({});
    openShop();
    EXPECT_TRUE(hasHint(firstBoost));
    EXPECT_TRUE(shows("0", &tileOf(firstBoost)));
    tap(buttonOf(firstBoost));
    dismissCard();
    EXPECT_FALSE(hasHint(firstBoost));

    crashAndRestart();
    // The free boost doubles the income and is remembered as used: after the crash the tile asks
    // for its price of 200.
    EXPECT_EQ(incomeFactor(), 2);
    openShop();
    EXPECT_TRUE(shows("200", &tileOf(firstBoost)));
}

TEST_F(ShopTest, TheFreeBoostsArrowPointsAtItsButtonOverNothingElse) {
    start({});
    openShop();
    auto& card = get<windows::GoodsCard>({}, &tileOf(firstBoost));
    // The button's bounds are taken once, while the arrow's are read again at each step, because
    // only the arrow is expected to move.
    const Rect button = card.button().globalBounds();
    const DisplayObject& arrow = *get<widgets::TutorialImg>({}, &card).children().at(0);
    std::vector<const DisplayObject*> shown(1, &card.button());
    for (const auto* icon : findAll<GIcon>(&card))
        shown.push_back(icon);
    for (const auto* label : findAll<GLabel>(&card))
        shown.push_back(label);

    // From the top of its bob to the bottom.
    for (int step = 0; step <= 4; ++step) {
        // Five samples at 0.1 s apart follow the arrow through 0.4 s of its movement.
        const Rect hint = arrow.globalBounds();
        for (const DisplayObject* other : shown)
            EXPECT_FALSE(hint.intersects(other->globalBounds())) << "At step " << step;
        EXPECT_TRUE(button.x < hint.center().x && hint.center().x < button.right());
        // y grows downwards, so this is the gap between the arrow's lower edge and the button's
        // upper edge.
        EXPECT_LT(button.y - hint.bottom(), 40) << "Far above its button";
        advance(0.1s);
    }
}

TEST_F(ShopTest, ABoostIsPaidOnceForEachYesAndOutlastsACrash) {
    start({.superCash = 480});
    openShop();
    tap(buttonOf(dynamite));
    waitForWindow(WINDOW_BUY_CONFIRM);
    // Closing the confirmation counts as a no, so the balance stays at 480.
    closeWindow();
    EXPECT_EQ(superCash(), 480);

    // Each round pays 240: 480 becomes 240, then 0. The window is closed and opened again in
    // between, so the second purchase starts from a fresh shop.
    for (const int left : {240, 0}) {
        closeWindow();
        openShop();
        buy(dynamite);
        EXPECT_EQ(superCash(), left);
        EXPECT_THAT(cardTexts(), ElementsAre(text("ItemUseItem.nygm"), nameOf(dynamite)));
        dismissCard();
    }
    EXPECT_TRUE(isDimmed(dynamite));
    buy(dynamite);
    EXPECT_TRUE(mentions(text("shop.notEnoughTip")));

    // The time of the two boosts adds up, while the factor stays at 5. It still holds after 110
    // minutes and is gone after 110 + 11 = 121.
    crashAndRestart(110min);
    EXPECT_EQ(superCash(), 0);
    EXPECT_EQ(incomeFactor(), 5);
    restart(11min);
    EXPECT_EQ(incomeFactor(), 1);
}

TEST_F(ShopTest, GoodsThatTheSuperCashDoesNotCoverLookDisabledUntilItDoes) {
    constexpr int dayBoost = 1102;
    start({.superCash = 100});
    openShop();
    const auto dimmed = [] {
        std::vector<int> items;
        for (const int item : {firstBoost, dynamite, dayBoost})
            if (isDimmed(item))
                items.push_back(item);
        return items;
    };
    EXPECT_THAT(dimmed(), ElementsAre(dynamite, dayBoost)) << "The free first boost is never dimmed";

    // 100 + 140 gives exactly the 240 that dynamite costs. The shop stays open, so the tile has to
    // follow the wallet without being built again.
    LoginModelLocator::instance().credit(Currency::Money, 140);
    EXPECT_THAT(dimmed(), ElementsAre(dayBoost)) << "The price itself is enough";
}

TEST_F(ShopTest, WhatIsInTheBagIsUsedBeforeMoreIsSold) {
    constexpr int notOnSale = 1108;
    start({.superCash = 1000});
    for (const int item : {dynamite, notOnSale}) {
        ItemModelLocator::instance().addItemByID(item, 1);
        // Adding an item brings up its card, which has to go before the next item is added or the
        // shop is opened.
        dismissCard();
    }
    openShop();
    EXPECT_THAT(labels(&tileOf(notOnSale)), testing::IsSupersetOf({"Owned: 1", "Use"}));

    // With one in the bag, this tap uses it and asks for no confirmation. Afterwards the tile
    // shows its price again, and the 1000 super cash is untouched.
    tap(buttonOf(dynamite));
    EXPECT_THAT(cardTexts(), ElementsAre(text("ItemUseItem.sywp"), nameOf(dynamite)));
    dismissCard();
    EXPECT_TRUE(shows("240", &tileOf(dynamite)));

    crashAndRestart();
    EXPECT_EQ(superCash(), 1000);
    EXPECT_EQ(owned(dynamite), 0);
    EXPECT_EQ(incomeFactor(), 5);
}

TEST_F(ShopTest, InstantCashCountsEveryMineAndDoublesTheBoostedOnes) {
    start({.superCash = 80, .mines = 3, .managed = true});
    world().setAdBoost(102, StringUtils::getUtcTimes(), 3600);
    openShop();
    scrollDown();
    buy(smallestCash);

    crashAndRestart();
    // The final 4 counts the mines: two at their normal rate and the boosted one twice, 1 + 1 + 2.
    const double expected = world().getDPI().toNumber() * 10 * 900 * 4;
    // Allows half a percent either way.
    EXPECT_NEAR(cash().toNumber(), expected, expected / 200);
    EXPECT_EQ(superCash(), 0);
    EXPECT_EQ(owned(smallestCash), 0);
}

TEST_F(ShopTest, InstantCashThatWouldPayNothingIsRefused) {
    // Unlike the test before, no mine is prepared as managed here, so there is no idle income to
    // pay out and the 80 must be kept.
    start({.superCash = 80});
    openShop();
    scrollDown();
    buy(smallestCash);
    EXPECT_TRUE(mentions(text("shop.noIdleIncome")));
    EXPECT_EQ(superCash(), 80);
}

TEST_F(ShopTest, TheGiftOnOfferChangesWithTheDays) {
    start({});
    std::vector<std::string> offers;
    // The hours add up over the restarts, so the shop is seen at 0, 71, 73, 97 and 121 hours. The
    // starter pack is still there at 71 and gone at 73; after that the daily packs take turns.
    for (const auto away : {0h, 71h, 2h, 24h, 24h}) {
        restart(away);
        openShop();
        offers.push_back(giftTexts().at(0));
    }
    EXPECT_THAT(offers,
                ElementsAre("Starter Kit", "Starter Kit", "Coffee Break", "Blasting Crate", "Coffee Break"));

    closeWindow();
    // Once the three daily packs are moved to another category, nothing is left to offer. The
    // empty gift panel must then ignore a tap.
    for (const int dailyPack : {801, 802, 803})
        goodsRow(dailyPack).category2 = protocol::PePropCategory2::PC2_FIRST;
    openShop();
    EXPECT_THAT(giftTexts(), testing::IsEmpty());
    tap(get<windows::ShopGiftItem>());
    EXPECT_EQ(WindowManager::currentWindow(), WINDOW_SHOP_GOLD);
}

TEST_F(ShopTest, GoodsWithAMissingRowCannotBeBought) {
    // The three made-up ids all begin with 99, so this one text covers the messages for each of
    // them.
    allowMissing("not found: 99");
    start({.superCash = 5000});
    // The first row loses its item and the other two lose what they are paid with. Tiles are found
    // by item id, so the first is looked up as 991 below.
    goodsRow(102).goodsPropId = 991;
    goodsRow(103).pricePropId = 992;
    goodsRow(701).pricePropId = 993;
    openShop();
    EXPECT_FALSE(buttonOf(991).isEnabled());
    EXPECT_FALSE(buttonOf(dynamite).isEnabled());

    tap(get<windows::ShopGiftItem>());
    waitForWindow(WINDOW_GIFT);
    EXPECT_FALSE(get<Button>().isEnabled());
    EXPECT_TRUE(hasLogged("Item not found: 991"));
    EXPECT_TRUE(hasLogged("Payment product not found: 993"));
}

TEST_F(ShopTest, TheHouseAdDoublesTheIncomeForFourHours) {
    start({});
    openFromMenu("promoteBtn", DIALOG_AD_SPEEDUP);
    tapText(text("AD.look"));
    advance(2s);
    // Two seconds into the advertisement nothing has been granted yet. The boost is checked after
    // the close button has appeared and been tapped.
    EXPECT_EQ(incomeFactor(), 1);
    runUntil([] { return find("houseAdClose") != nullptr; });
    tap("houseAdClose");

    // Four hours are 240 minutes: the boost holds at 239 and has ended at 241.
    crashAndRestart(239min);
    EXPECT_EQ(incomeFactor(), 2);
    restart(2min);
    EXPECT_EQ(incomeFactor(), 1);
}

TEST_F(ShopTest, InstantCashStaysInTheBagWhileItWouldPayNothing) {
    start({});
    ItemModelLocator::instance().addItemByID(smallestCash, 1);
    dismissCard();
    openShop();
    scrollDown();
    tap(buttonOf(smallestCash));
    advance(0.2s);
    // The refusal must not use up the item, which stays in the bag for a time when it pays.
    EXPECT_EQ(owned(smallestCash), 1);
    EXPECT_TRUE(shows(text("shop.noIdleIncome")));
}

} // namespace
} // namespace ruvid::test
