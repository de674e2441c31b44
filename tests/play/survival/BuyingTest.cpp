/*
 * Leads the game at random to something that can be bought, sets the balance to twice its price,
 * and checks that goods and money change together. walkToPurchase() stops just before the deciding
 * tap and returns where to tap, make() taps and compares the holdings before and after, and
 * walkBack() clears the screen for the next walk. A walk that finds nothing to buy returns no
 * purchase, and another is drawn.
 */
#include "play/survival/BuyingTest.hpp"

#include "mine/nextshaft/NextShaft.hpp"
#include "mine/nextshaft/UnLockMineGround.hpp"
#include "play/shop/ShoppingTest.hpp"
#include "play/world/MapTest.hpp"
#include "protocol/tables/MineRows.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "widgets/ItemUseItem.hpp"
#include "widgets/tutorial/NewbieGuide.hpp"
#include "windows/managers/ManagerRoster.hpp"
#include "windows/upgrade/UpgradeOffer.hpp"
#include "world/panels/RelivePanel.hpp"
#include "world/rules/Prestige.hpp"

namespace ruvid::test {

namespace Mines = ruvid::world::Mines;

namespace {

/// Longer than any blast, and than an upgrade waits for its save.
constexpr Seconds purchaseTime = 3.2s;

// Must agree with the price in the shop, because the balance is set from it and half has to
// remain.
constexpr int dynamitePrice = 240;

/// The ways that other fixtures know, lent to this one.
struct Map : MapTest {
    using MapTest::closeMap, MapTest::gold, MapTest::isOnMap, MapTest::openMap, MapTest::prestigeTab,
        MapTest::shoreOf, MapTest::togglePanel;
};

// The using-declarations make protected members of the fixture public here, so code outside that
// class can call them.
struct Shop : ShoppingTest {
    using ShoppingTest::buttonOf, ShoppingTest::dismissCard, ShoppingTest::dynamite, ShoppingTest::openShop;
};

} // namespace

BuyingTest::Purchase BuyingTest::walkToPurchase() {
    static constexpr std::array walks{&BuyingTest::walkToUpgrade, &BuyingTest::walkToManager,
                                      &BuyingTest::walkToShaft,   &BuyingTest::walkToBoost,
                                      &BuyingTest::walkToMine,    &BuyingTest::walkToPrestige};
    // Walks that come back empty are repeated with a new draw. The loop ends because upgrades,
    // managers and boosts always return a purchase.
    std::optional<Purchase> purchase;
    while (!purchase)
        purchase = (this->*dice.pick(walks))();

    // The balance is set after the walk, when the price is known. Two prices leave exactly half
    // after one purchase: 480 for a boost at 240. The frames that follow let the buttons notice
    // the new balance.
    LoginModelLocator::instance().setBalance(purchase->currency, purchase->price + purchase->price);
    frames();
    return *purchase;
}

void BuyingTest::make(const Purchase& purchase) {
    const Holdings before = Holdings::live();
    tap(purchase.button);
    advance(purchaseTime);
    const Holdings after = Holdings::live();
    // Here the purchase has to succeed. expectFairDeal() alone would also accept that neither
    // goods nor money had changed.
    EXPECT_NE(after.goods, before.goods) << "No " << purchase.kind << " was bought";
    expectFairDeal(purchase.currency, before, after);
}

void BuyingTest::dismissCard() {
    if (find<widgets::ItemUseItem>())
        Shop::dismissCard();
}

void BuyingTest::walkBack() {
    // The card goes first, then the window and the map, each only if it is there, so this works
    // from wherever a walk has ended.
    dismissCard();
    if (WindowManager::currentWindow())
        closeWindow();
    if (Map::isOnMap())
        Map::closeMap();
    waitForNoWindow();
}

void BuyingTest::expectFairDeal(Currency currency, const Holdings& before, const Holdings& after) {
    // The goods decide what the balance should be. With funds of 480, a delivery must leave about
    // 240 and no delivery about 480, each within 4.8. Goods without payment and payment without
    // goods both fail.
    const bool isDelivered = after.goods != before.goods;
    const double funds = before.balance(currency);
    EXPECT_NEAR(after.balance(currency), isDelivered ? funds / 2 : funds, funds / 100)
        << (isDelivered ? "Had for free" : "Paid for, and missing") << "\nbefore: " << before
        << "\nafter:  " << after;
}

std::optional<BuyingTest::Purchase> BuyingTest::walkToUpgrade() {
    const StationId station = dice.pick(std::array{anyShaft(), elevator, warehouse});
    openUpgrade(station);
    return Purchase{"upgrade", Currency::Gold,
                    windows::UpgradeOffer(station, windows::UpgradeStep::One).price.value(),
                    centerOf(get(widgets::NewbieGuide::purchaseButtonName))};
}

std::optional<BuyingTest::Purchase> BuyingTest::walkToManager() {
    const StationId station = dice.oneIn(2) ? anyShaft() : elevator;
    openManagers(station);
    return Purchase{"manager", Currency::Gold, windows::ManagerRoster(station).hirePrice().value(),
                    centerOf(button(text("ManagerWindow.buyBtn")))};
}

std::optional<BuyingTest::Purchase> BuyingTest::walkToShaft() {
    using enum mine::NextShaft::State;
    const auto shaft = mine::NextShaft::current();
    // While the count-down runs, or when no further shaft exists, there is nothing to pay for.
    if (!shaft || shaft->state() == CountingDown)
        return std::nullopt;

    const GButton& offer = get<GButton>({}, &get<mine::UnLockMineGround>());
    // Scrolling comes before the centre is measured, since it moves the offer on the screen.
    scrollTo(offer);
    // A locked shaft is paid for twice: first to start the count-down, later for the shaft itself,
    // each at its own price.
    if (shaft->state() == Locked)
        return Purchase{"count-down", Currency::Gold, toDecimal(shaft->row->unlockPropNumber),
                        centerOf(offer)};
    return Purchase{"shaft", Currency::Gold, toDecimal(shaft->row->newPropNumber), centerOf(offer)};
}

std::optional<BuyingTest::Purchase> BuyingTest::walkToBoost() {
    Shop::openShop();
    tap(Shop::buttonOf(Shop::dynamite));
    waitForWindow(WindowType::WINDOW_BUY_CONFIRM);
    return Purchase{"boost", Currency::Money, dynamitePrice, centerOf(button(text("shop.buy")))};
}

std::optional<BuyingTest::Purchase> BuyingTest::walkToMine() {
    // The later islands lie beyond the screen.
    if (Mines::stateOf(Map::gold))
        return std::nullopt;
    Map::openMap();
    // The price comes from the second entry of the standings and the tap goes to the shore of
    // Map::gold, so both must mean the same mine.
    return Purchase{"mine", Currency::Gold, Mines::price(*Mines::standings().at(1).mine),
                    Map::shoreOf(Map::gold)};
}

std::optional<BuyingTest::Purchase> BuyingTest::walkToPrestige() {
    const auto mines = Mines::owned();
    const int row = dice.below(mines.size());
    const auto prestige = ruvid::world::Prestige::of(*mines[row]);
    if (!prestige.isOnOffer())
        return std::nullopt;

    Map::openMap();
    // The tab is a toggle, so it is tapped only when no prestige row can be reached; otherwise the
    // tap could hide an open panel.
    if (!find<ruvid::world::ReliveItem>() || !reachablePoint(get<ruvid::world::ReliveItem>()))
        Map::togglePanel(Map::prestigeTab);
    // The row was drawn from the list of owned mines, so the panel must list its items in that
    // same order.
    tap(get<GButton>({}, findAll<ruvid::world::ReliveItem>().at(row)));
    waitForWindow(WindowType::WINDOW_ZENGSHOU);
    return Purchase{"prestige", Currency::Gold, prestige.price(), centerOf(get("reliveBtn"))};
}

} // namespace ruvid::test
