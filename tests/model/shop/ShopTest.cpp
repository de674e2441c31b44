/*
 * Follows bought items through the bag, the wallet and the clock: what boosts multiply, when they
 * end, what instant cash pays and how the shop lists what is owned. The fixture is already playing
 * when a test begins. Time is moved by hand, either forward with skip(), advance() or an absence,
 * or by shifting the wall clock alone, which stands for a player who sets the device's clock.
 */
#include "framework/events/NResponder.hpp"
#include "model/fixtures/ModelTest.hpp"
#include "model/shop/AdModelLocator.hpp"
#include "model/shop/ItemModelLocator.hpp"
#include "model/shop/ShopModelLocator.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::model {
namespace {

using namespace testing;
using namespace test;

class ShopTest : public ModelTest {
protected:
    ShopTest() { play(); }

    static ItemModelLocator& bag() { return ItemModelLocator::instance(); }
    static void buyAndUse(int itemId) { ShopModelLocator::userItem(itemId, false); }
};

TEST_F(ShopTest, BoostsAddUpOnTheirSidesAndTheAdDoublesThem) {
    EXPECT_EQ(bag().getSpeedValue(), 1);
    buyAndUse(timedBoost2);
    clock().skip(100s);
    for (const int item : {timedBoost3, offlineBoost4, onlineBoost5})
        buyAndUse(item);
    // Boosts are added, not multiplied. Offline counts 2 + 3 + 4 and online 2 + 3 + 5, so the
    // timed ones are on both sides.
    EXPECT_EQ(bag().getSpeedValue(false), 9);
    EXPECT_EQ(bag().getSpeedValue(true), 10);
    EXPECT_THAT(bag().speedItems(), SizeIs(3));
    // What the first boost has left of its 600 seconds after 100 have passed.
    EXPECT_EQ(bag().speedLastTime(), 500);

    world().setAdBoost(101, now(), 1000);
    EXPECT_EQ(bag().getSpeedValue(), 20);
    quitAndReturn(24h);
    // After a day the timed boosts and the ad are over, and the online boost of 5 remains.
    EXPECT_EQ(bag().getSpeedValue(), 5);
    EXPECT_EQ(bag().speedLastTime(), 0);
}

// The second purchase, at 500 seconds, moves the end from 600 to 1200. At exactly 1200 the boost
// still counts, and one second later a new purchase starts a full 600 instead of extending.
TEST_F(ShopTest, ATimedBoostIsExtendedWhileItRunsAndCountsToItsLastSecond) {
    buyAndUse(timedBoost2);
    clock().skip(500s);
    buyAndUse(timedBoost2);
    clock().skip(700s);
    EXPECT_EQ(bag().getSpeedValue(), 2);
    clock().skip(1s);
    buyAndUse(timedBoost2);
    EXPECT_EQ(bag().getSpeedValue(), 2);
    EXPECT_EQ(bag().speedLastTime(), 600);

    // The clock now stands before the start of the boost. That ends it, and the cleared row must
    // be what the save holds.
    clock().shiftWall(-1s);
    EXPECT_EQ(bag().getSpeedValue(), 1);
    crashAfterThisTurn();
    EXPECT_THAT(bag().itemList(), ElementsAre(FieldsAre(1, timedBoost2, 0, 0, false, 0)));
}

TEST_F(ShopTest, InstantCashPaysForAllMinesAndCountsTheAdTwice) {
    manageMine();
    buyMine(102).idleCashIps = 11.75;
    world().synchronizationData();
    buyAndUse(fiveSecondsOfCash);
    // The mines idle at 0.25 and 11.75, together 12 a second. Idle income is a tenth of the full
    // rate, so five seconds are worth 12 × 10 × 5.
    EXPECT_EQ(*wallet().goldValue, 600);

    world().setAdBoost(101, now(), 60);
    buyAndUse(fiveSecondsOfCash);
    ShopModelLocator::userItem(fiveSecondsOfCash, true);
    // With the ad running, the two calls together add 2400, four times the first payment.
    EXPECT_EQ(*wallet().goldValue, 3000);
    EXPECT_EQ(bag().countOf(fiveSecondsOfCash), 0);
}

TEST_F(ShopTest, OnlyKnownItemsAreAnnouncedAndOnlyUsableOnesUsed) {
    std::vector<int> announced;
    NResponder::add(ApplicationCMD::ITEM_USE, [&](config::ItemSource, int id) { announced.push_back(id); });
    // An unknown id is dropped without an event. The gift pack is announced but cannot be used, so
    // it stays in the bag with a count of 1.
    buyAndUse(404);
    buyAndUse(giftPack);
    EXPECT_THAT(announced, ElementsAre(giftPack));
    EXPECT_THAT(bag().itemList(), ElementsAre(Field(&ItemVO::count, 1)));
}

TEST_F(ShopTest, OwnedItemsThatAreNotOnSaleFollowTheGoodsInFullRows) {
    const auto list = [](bool withBag) {
        // An empty entry is a filler and is written as a dash.
        std::string text;
        for (const auto& entry :
             ShopModelLocator::getGoldShopItemsByType(protocol::PePropCategory2::PC2_BOOST, withBag))
            text += entry ? fmt::format("{}x{}@{} ", entry->num, entry->cfgData.goodsPropId(),
                                        entry->cfgData.pricePropNumber())
                          : "- ";
        return text;
    };
    ShopModelLocator::addItem(timedBoost2, 4);
    ShopModelLocator::addItem(timedBoost3, 2);
    buyAndUse(offlineBoost4);
    // Goods on sale show the owned number beside their price, and owned items that are not sold
    // get a price of 0. A row takes three, hence one filler after two entries and none after
    // three. The used offline boost has a count of 0 and is left out.
    EXPECT_EQ(list(false), "4x1001@50 ");
    EXPECT_EQ(list(true), "4x1001@50 2x1002@0 - ");
    ShopModelLocator::addItem(onlineBoost5, 1);
    EXPECT_EQ(list(true), "4x1001@50 1x1004@0 2x1002@0 ");
}

TEST_F(ShopTest, TheNovicePhaseEndsWithTheThirdDayOrItsGift) {
    // One second before 72 hours it is still the third day, and the second charge gift does not
    // end the phase.
    quitAndReturn(72h - 1s);
    EXPECT_EQ(ShopModelLocator::getUseLoginDays(), 3);
    ShopModelLocator::recordGiftReceived(ShopModelLocator::CHARGE_GIFT_2);
    EXPECT_TRUE(ShopModelLocator::isNewbiePhase());
    clock().skip(1s);
    EXPECT_FALSE(ShopModelLocator::isNewbiePhase());

    // Going back a day puts the clock inside the three days again, so the end of the phase can
    // come from gift 0 alone.
    clock().shiftWall(-24h);
    ShopModelLocator::recordGiftReceived(0);
    crashAfterThisTurn();
    EXPECT_FALSE(ShopModelLocator::isNewbiePhase());
    EXPECT_THAT(ShopModelLocator::gifts(), FieldsAre(1, Gt(0), true, true, false, true));
}

TEST_F(ShopTest, TheAdBoostCountsDownByTheWallClock) {
    AdModelLocator& ad = AdModelLocator::instance();
    std::string label;
    // Set before the boost begins, because the label is expected right after setAdBoost(), without
    // a frame in between.
    ad.gameWorldCallback = [&](const std::string& text) { label = text; };
    const std::string idleLabel = LocaleManager::getString("system.promoteBtn.@text", true);

    // The boost began 14280 seconds ago and lasts 14400, which leaves 120.
    world().setAdBoost(101, now() - 14'400 + 120, 14'400);
    EXPECT_EQ(label, StringUtils::secondToString(120));
    advance(119.5s);
    EXPECT_EQ(ad.getValue(), 2);
    // Half a second is left and is shown as a whole one, so the count does not reach zero while
    // the boost still doubles.
    EXPECT_EQ(AdModelLocator::getSpeedupLeftTime(world()), 1);
    advance(1s);
    EXPECT_EQ(ad.getValue(), 1);
    EXPECT_EQ(label, idleLabel);

    buyMine(102);
    // The boost belongs to mine 102 while 101 is being played, so the current value stays at 1.
    world().setAdBoost(102, now(), 600);
    EXPECT_EQ(ad.getValue(), 1);
}

} // namespace
} // namespace ruvid::model
