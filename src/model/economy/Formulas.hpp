#pragma once

#include "framework/number/BigDecimal.hpp"
#include "protocol/tables/Kinds.hpp"

namespace ruvid::model {

/// The curves of the economy, as plain functions of their arguments. `MineEconomy` applies them to a mine.
///
/// Sums and quotients of amounts lose digits, so the order of the steps in each is part of the game's rules.
class Formulas {
public:
    static constexpr int levelCap(WorkerType type) { return type == WorkerType::RUVID ? 800 : 2400; }

    /// The ore that one miner, the elevator and one carrier move in one trip.
    static BigDecimal getRuvidValue(int level, const BigDecimal& capacityFactor,
                                    const BigDecimal& incomeFactor);
    static BigDecimal getElevatorValue(int level, const BigDecimal& incomeFactor);
    static BigDecimal getHaulerValue(int level, const BigDecimal& incomeFactor);

    /// The ore a second at which a trip's `value` is dug or loaded, under a skill's `factor`.
    static BigDecimal loadingSpeed(const BigDecimal& value, double factor = 1);

    /// The ore a second that a shaft, the elevator and the warehouse put through. 0 when they cannot move.
    static BigDecimal getMiningquantity(const BigDecimal& value, int distance, int speed, int miners,
                                        const BigDecimal& digSpeed);
    static BigDecimal getElevatorTotalValue(const BigDecimal& value, double distance, double speed,
                                            const BigDecimal& loadSpeed);
    static BigDecimal getHaulerTotalValue(const BigDecimal& value, double distance, double speed,
                                          int carriers, const BigDecimal& loadSpeed);

    /// The price of the one step to `nextLevel`.
    static BigDecimal calculateUpgradeCost(WorkerType type, int nextLevel, const BigDecimal& factor = 1);

    /// The price of all the steps from one level to another.
    static BigDecimal directCalculateUpgradeCost(WorkerType type, int fromLevel, int toLevel,
                                                 const BigDecimal& factor = 1);

    /// The share of a price that is paid under a station's `discount`, which is 1 while no such skill runs.
    static BigDecimal priceWeight(double discount);

    /// The price of a manager for a kind of station that has hired `hired` before.
    static BigDecimal buyManagerCost(int hired);
};

} // namespace ruvid::model
