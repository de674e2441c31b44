#pragma once

#include "model/economy/MineEconomy.hpp"

namespace ruvid::bench {

struct Upgrade {
    StationId station;
    int level = 0;
};

/// The upgrades that raise a mine's income together.
struct Plan {
    std::vector<Upgrade> upgrades;
    BigDecimal price;
    double gain = 0;

    /// The seconds of active play in which it earns its price back.
    [[nodiscard]] double payback() const { return price.toNumber() / gain; }
};

/// A mine of the simulated player, who weighs its figures as plain numbers.
struct Mine {
    [[nodiscard]] model::MineEconomy economy() const { return {state, id}; }
    [[nodiscard]] std::vector<StationId> stations() const;
    [[nodiscard]] std::optional<StationId> unmanagedStation() const;

    /// The cash a second while every station is kept running.
    [[nodiscard]] double income() const;

    /// The cash that one carrier brings.
    [[nodiscard]] double delivery() const;

    /// The cheapest way to `growth` times the income; none when a level cap is in the way.
    [[nodiscard]] std::optional<Plan> plan(double growth) const;

    int id = 0;
    model::MineState state;

private:
    [[nodiscard]] double shaftOutput() const;
    [[nodiscard]] std::optional<Plan> raise(StationId station, double throughput) const;
};

} // namespace ruvid::bench
