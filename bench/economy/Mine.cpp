/*
 * Finds what a mine earns and the cheapest upgrades that raise it. Income is the least of the
 * shafts' summed throughput, the elevator's and the warehouse's, so a plan has to lift all three
 * to the same target. It picks one shaft and adds the elevator and the warehouse where they fall
 * short.
 */
#include "Mine.hpp"

#include <algorithm>
#include <ranges>

namespace ruvid::bench {

std::vector<StationId> Mine::stations() const {
    std::vector<StationId> all;
    for (int index = 0; index < state.shaftCount(); ++index)
        all.push_back(StationId::shaft(index));
    all.insert(all.end(), {StationId::elevator(), StationId::warehouse()});
    return all;
}

// Shafts come first, then the elevator and the warehouse; a manager id of 0 means that nobody is
// hired.
std::optional<StationId> Mine::unmanagedStation() const {
    for (const StationId station : stations())
        if (state.managerId(station) == 0)
            return station;
    return std::nullopt;
}

double Mine::shaftOutput() const {
    double sum = 0;
    for (int index = 0; index < state.shaftCount(); ++index)
        sum += economy().throughput(StationId::shaft(index)).toNumber();
    return sum;
}

double Mine::income() const {
    return std::min({shaftOutput(), economy().throughput(StationId::elevator()).toNumber(),
                     economy().throughput(StationId::warehouse()).toNumber()});
}

// A trip's value scaled by how busy the warehouse is: a value of 100 at a throughput of 50 and an
// income of 20 gives 40.
double Mine::delivery() const {
    const StationId warehouse = StationId::warehouse();
    return economy().tripValue(warehouse).toNumber() * income() / economy().throughput(warehouse).toNumber();
}

// A binary search, so throughput must not fall as the level rises.
std::optional<Plan> Mine::raise(StationId station, double throughput) const {
    const int now = state.stationLevel(station);
    const auto levels = std::views::iota(now, model::Formulas::levelCap(station.type) + 1);
    const auto level = std::ranges::partition_point(
        levels, [&](int each) { return economy().throughput(station, each).toNumber() < throughput; });
    if (level == levels.end())
        return std::nullopt;
    if (*level == now)
        return Plan{};
    return Plan{{{station, *level}}, economy().upgradePrice(station, *level).value()};
}

std::optional<Plan> Mine::plan(double growth) const {
    const double before = income();
    const double target = before * growth;
    // One shaft takes the whole shortfall. It is negative when the shafts already exceed the
    // target, and then an empty plan wins.
    const double shortfall = target - shaftOutput();

    std::optional<Plan> plan;
    for (int index = 0; index < state.shaftCount(); ++index) {
        const StationId shaft = StationId::shaft(index);
        const auto offer = raise(shaft, economy().throughput(shaft).toNumber() + shortfall);
        if (offer && (!plan || offer->price < plan->price))
            plan = offer;
    }
    for (const StationId station : {StationId::elevator(), StationId::warehouse()}) {
        const auto step = raise(station, target);
        if (!plan || !step)
            return std::nullopt;
        plan->upgrades.insert(plan->upgrades.end(), step->upgrades.begin(), step->upgrades.end());
        plan->price += step->price;
    }

    // Tried on a copy, since whole levels can gain more than was asked.
    Mine after = *this;
    for (const Upgrade& upgrade : plan->upgrades)
        after.state.setStationLevel(upgrade.station, upgrade.level);
    plan->gain = after.income() - before;
    return plan;
}

} // namespace ruvid::bench
