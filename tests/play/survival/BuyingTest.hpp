#pragma once

#include "play/survival/Holdings.hpp"
#include "play/survival/SurvivalTest.hpp"

namespace ruvid::test {

/// Buys, by touch, whatever the dice choose: levels, managers, shafts, boosts, mines and prestige. The
/// warehouse never gets a manager, so nothing is earned, and only a purchase moves the wallet.
class BuyingTest : public SurvivalTest {
protected:
    struct Purchase {
        std::string_view kind;
        Currency currency;
        BigDecimal price;
        /// Where the tap that makes it goes.
        Point button;
    };

    /// Goes to where something is sold, and saves twice its price into the wallet.
    Purchase walkToPurchase();

    /// Taps, and plays until the purchase has been made and its save is due.
    static void make(const Purchase& purchase);

    /// Taps away the card that announces a boost, if there is one. It covers everything else.
    static void dismissCard();

    /// Closes the window or the map in which it was made.
    static void walkBack();

    /// Fails the test unless `after` shows both the price and the goods of the purchase, or neither.
    static void expectFairDeal(Currency currency, const Holdings& before, const Holdings& after);

private:
    std::optional<Purchase> walkToUpgrade();
    std::optional<Purchase> walkToManager();
    std::optional<Purchase> walkToShaft();
    std::optional<Purchase> walkToBoost();
    std::optional<Purchase> walkToMine();
    std::optional<Purchase> walkToPrestige();

    StationId anyShaft() { return StationId::shaft(dice.below(world().shaftCount())); }
};

} // namespace ruvid::test
