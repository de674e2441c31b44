/*
 * Joins the state of one mine with rows of the game tables and feeds both to `Formulas`. Incomes
 * build up from the prestige factor through `tripValue` and `throughput` to `getDPI`, on which
 * `openMineCost` rests. Upgrade prices take a separate path through `priceFactor` and do not
 * depend on the prestige. The mine is held by reference, so it must outlive this object, and
 * changes to it show in the next call.
 */
#include "model/economy/MineEconomy.hpp"

#include "config/tables/MetadataManager.hpp"
#include "config/tables/RuvidMetadataManager.hpp"
#include "framework/log/Log.hpp"
#include "platform/core/Numbers.hpp"

#include <algorithm>

namespace ruvid::model {

using config::RuvidMetadataManager;

namespace {

constexpr int openCostPairId = 1;
constexpr int leastOpenCost = 10;
constexpr int greatestOpenCost = 9999;

// Uses the first pair with the wanted id. A missing pair, or a value that does not parse as a
// number, leaves the price unscaled.
double openCostFactor() {
    for (const auto& pair : config::MetadataManager::instance().metadata().envPairList)
        if (pair.id() == openCostPairId)
            return parseNumber(pair.value()).value_or(1);
    return 1;
}

} // namespace

BigDecimal MineEconomy::incomeFactor() const {
    if (const auto* prestige = RuvidMetadataManager::instance().getMinePrestige(m_mineId, m_mine.level))
        return prestige->incomeFactor();
    Log::error(this, "minePrestige is null");
    // A factor of 0 makes each trip value 0, and through that the throughputs and the idle income.
    return 0;
}

int MineEconomy::totalDistance() const {
    int distance = 0;
    for (int index = 0; index < m_mine.shaftCount(); ++index)
        if (const auto* row = shaftRow(index))
            distance += row->floorDistance();
    // Floor distances add up, because the elevator passes each open floor. A floor without a row
    // adds nothing.
    return distance;
}

BigDecimal MineEconomy::tripValue(StationId station, int level) const {
    if (station.type == WorkerType::ELEVATORER)
        return Formulas::getElevatorValue(level, incomeFactor());
    if (station.type == WorkerType::HAULER)
        return Formulas::getHaulerValue(level, incomeFactor());
    const auto* row = shaftRow(station.index);
    return row ? Formulas::getRuvidValue(level, toDecimal(row->ruvidCapacityFactor), incomeFactor()) : 0;
}

BigDecimal MineEconomy::throughput(StationId station, int level, const SkillFactors& skill) const {
    const auto* crew = band(station.type, level);
    if (!crew)
        return 0;
    const BigDecimal value = tripValue(station, level);
    // The loading speed comes from the value before `skill.capacity` is applied. A capacity factor
    // of 2 therefore doubles the load of the elevator or a carrier and also the time to load it,
    // so the gain is less than double when walking time stays the same only in part of the trip.
    const BigDecimal loading = Formulas::loadingSpeed(value, skill.loadingSpeed);
    const double speed = crew->walkingSpeed() * skill.moveSpeed;

    if (station.type == WorkerType::ELEVATORER)
        return Formulas::getElevatorTotalValue(value * skill.capacity, totalDistance(), speed, loading);
    if (station.type == WorkerType::HAULER)
        return Formulas::getHaulerTotalValue(value * skill.capacity, crew->walkingDistance(), speed,
                                             crew->workers(), loading);
    return Formulas::getMiningquantity(value, toInt32(crew->walkingDistance()), toInt32(speed),
                                       crew->workers(), loading);
}

BigDecimal MineEconomy::getDPI() const {
    if (m_mine.elevatorManagerId <= 0 || m_mine.haulerManagerId <= 0)
        return 0;
    // Shafts without a manager are left out of the sum, though they still count in `totalDistance`
    // and so slow the elevator.
    BigDecimal dug;
    for (int index = 0; index < m_mine.shaftCount(); ++index)
        if (const auto shaft = StationId::shaft(index); m_mine.managerId(shaft) > 0)
            dug += throughput(shaft);
    if (dug.isZero())
        return 0;
    // The slowest link sets the income: with 300 dug, 200 through the elevator and 250 through the
    // warehouse, the result is 200 / 10 = 20.
    return dug.min(throughput(StationId::elevator())).min(throughput(StationId::warehouse())) / activeFactor;
}

std::optional<BigDecimal> MineEconomy::upgradePrice(StationId station, int toLevel, double discount) const {
    const auto factor = priceFactor(station);
    if (!factor)
        return std::nullopt;
    return Formulas::directCalculateUpgradeCost(station.type, m_mine.stationLevel(station), toLevel,
                                                *factor) *
           Formulas::priceWeight(discount);
}

int MineEconomy::getMaxLevle(StationId station, int level, const BigDecimal& cash, double discount) const {
    const auto factor = priceFactor(station);
    if (!factor)
        return 0;
    // One weight serves both price checks, so the discount applies to each of the two steps.
    const BigDecimal weight = Formulas::priceWeight(discount);
    const auto price = [&](int next) {
        return Formulas::calculateUpgradeCost(station.type, next, *factor) * weight;
    };

    const BigDecimal rest = cash - price(level + 1);
    // Cash equal to the price is enough, as only a negative rest fails. For a shaft at level 5
    // with factor 1 and no discount, the next steps cost about 19.2 and 21.8: cash 15 gives 4, 30
    // gives 5 and 45 gives 6.
    if (rest < 0)
        return level > 0 ? level - 1 : 1;
    return level >= Formulas::levelCap(station.type) || rest < price(level + 2) ? level : level + 1;
}

int MineEconomy::maxAffordableLevel(StationId station, const BigDecimal& cash, double discount) const {
    const int cap = Formulas::levelCap(station.type);
    const int level = m_mine.stationLevel(station);
    const auto factor = priceFactor(station);
    const BigDecimal weight = Formulas::priceWeight(discount);

    int reached = level;
    // Without a price factor the loop does not run, and the result is the next level or the cap.
    // For a shaft at level 5 with factor 1, no discount and cash 45, two steps leave about 4, the
    // third costs about 24.8, and the result is 7.
    for (BigDecimal rest = cash; factor && reached < cap; ++reached) {
        rest -= Formulas::calculateUpgradeCost(station.type, reached + 1, *factor) * weight;
        if (rest < 0)
            break;
    }
    return std::min(std::max(reached, level + 1), cap);
}

std::optional<BigDecimal> MineEconomy::openMineCost(const BigDecimal& cost) const {
    const BigDecimal income = getDPI();
    // Income is the divisor below, so no price can be formed without it.
    if (income.isZero())
        return std::nullopt;
    // The limits apply after the factor. With factor 1 and income 1000, a cost of 1000000 gives
    // 1000, while 5000 gives 5 and is raised to 10.
    return (cost / income * openCostFactor()).min(greatestOpenCost).max(leastOpenCost);
}

const protocol::PsCfgMineShaft* MineEconomy::shaftRow(int index) const {
    // Shaft indexes start at 0, but the table is asked for shafts from 1.
    const auto* row = RuvidMetadataManager::instance().getMineShaft(m_continentId, index + 1);
    if (!row)
        Log::error(this, "PsCfgMineShaft is null");
    return row;
}

const protocol::PsCfgWorkplaceBoost* MineEconomy::band(WorkerType type, int level) const {
    const auto* row = RuvidMetadataManager::instance().getWorkerData(type, level);
    if (!row)
        Log::error(this, "PsCfgWorkplaceBoost is null");
    return row;
}

std::optional<BigDecimal> MineEconomy::priceFactor(StationId station) const {
    if (station.type != WorkerType::RUVID)
        return 1;
    const auto* row = shaftRow(station.index);
    // An empty result keeps a missing row apart from a factor of 0, which would make the upgrade
    // free.
    return row ? std::optional(toDecimal(row->upgradePropNumberFactor)) : std::nullopt;
}

} // namespace ruvid::model
