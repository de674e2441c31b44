/*
 * Computes ore yields, upgrade prices and hiring prices from the arguments alone, with no state
 * kept between calls. Trip values and prices grow exponentially through `growth`, which is 1 at
 * level 1. The three rates per second share `throughput`, which divides the ore of one trip by the
 * seconds that the whole trip takes.
 */
#include "model/economy/Formulas.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace ruvid::model {

namespace {

constexpr double priceGrowth = 0.13;
constexpr int secondsPerLoad = 4;
constexpr int cheapHires = 4;

// Not `std::exp`, whose last digits differ: they show in prices and saved incomes.
double powerOfE(double exponent) {
    return std::pow(std::numbers::e, exponent);
}

BigDecimal growth(double rate, int level) {
    return powerOfE(rate * (level - 1));
}

/// The ore a second of one worker who handles each load `handlings` times, and walks there and back.
BigDecimal throughput(const BigDecimal& value, int handlings, double distance, double speed,
                      const BigDecimal& loadSpeed) {
    const double walk = 2 * distance / speed;
    // A speed of 0 makes the walk infinite, or not a number if the distance is 0 too. The zero
    // checks keep the divisors below from being 0.
    if (value.isZero() || loadSpeed.isZero() || !std::isfinite(walk))
        return 0;
    // With value 100, load speed 25, two handlings, distance 10 and speed 5, loading takes 8 s and
    // walking 4 s, which gives 100 / 12, about 8.3.
    return value / (value / loadSpeed * handlings + walk);
}

} // namespace

BigDecimal Formulas::getRuvidValue(int level, const BigDecimal& capacityFactor,
                                   const BigDecimal& incomeFactor) {
    return (growth(0.1, level) * 10 * (level / 10.0) + 19) * capacityFactor * incomeFactor;
}

BigDecimal Formulas::getElevatorValue(int level, const BigDecimal& incomeFactor) {
    return growth(0.105, level) * 500 * level * incomeFactor;
}

BigDecimal Formulas::getHaulerValue(int level, const BigDecimal& incomeFactor) {
    return (growth(0.1, level) * 1000 * (level / 2.0) + 500) * incomeFactor;
}

// At factor 1 a load takes 4 s whatever its size, because the speed scales with the value; factor
// 2 halves that to 2 s.
BigDecimal Formulas::loadingSpeed(const BigDecimal& value, double factor) {
    return value / secondsPerLoad * factor;
}

BigDecimal Formulas::getMiningquantity(const BigDecimal& value, int distance, int speed, int miners,
                                       const BigDecimal& digSpeed) {
    return throughput(value, 1, distance, speed, digSpeed) * miners;
}

BigDecimal Formulas::getElevatorTotalValue(const BigDecimal& value, double distance, double speed,
                                           const BigDecimal& loadSpeed) {
    return throughput(value, 2, distance, speed, loadSpeed);
}

BigDecimal Formulas::getHaulerTotalValue(const BigDecimal& value, double distance, double speed, int carriers,
                                         const BigDecimal& loadSpeed) {
    return throughput(value, 2, distance, speed, loadSpeed) * carriers;
}

BigDecimal Formulas::calculateUpgradeCost(WorkerType type, int nextLevel, const BigDecimal& factor) {
    return growth(priceGrowth, nextLevel) * (type == WorkerType::RUVID ? 10 : 500) * factor;
}

BigDecimal Formulas::directCalculateUpgradeCost(WorkerType type, int fromLevel, int toLevel,
                                                const BigDecimal& factor) {
    const BigDecimal first = calculateUpgradeCost(type, 1, factor);
    const double ratio = powerOfE(priceGrowth);
    // Closed form of the geometric series for levels 1 to `level`. The difference below leaves the
    // steps after `fromLevel`: from 1 to 3 with a first price of 10, that is 11.39 + 12.97, about
    // 24.36.
    const auto sumUpTo = [&](int level) { return (1 - std::pow(ratio, level)) / (1 - ratio) * first; };
    return sumUpTo(toLevel) - sumUpTo(fromLevel);
}

BigDecimal Formulas::priceWeight(double discount) {
    return discount == 1 ? 1 : 1 - discount;
}

BigDecimal Formulas::buyManagerCost(int hired) {
    // The first four cost 100, 500, 2500 and 12500; the fifth costs 100000, and each one after it
    // 8 times the one before.
    if (hired < cheapHires)
        return 100 * std::pow(5, hired);

    // An archive may bring any count, and an infinity is no amount.
    const double steps = std::min(std::pow(8, hired - cheapHires), std::numeric_limits<double>::max());
    return BigDecimal(100'000) * steps;
}

} // namespace ruvid::model
