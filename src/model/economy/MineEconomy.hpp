#pragma once

#include "model/economy/Formulas.hpp"
#include "model/economy/SkillFactors.hpp"
#include "model/records/MineState.hpp"

#include <optional>

namespace ruvid::protocol {
struct PsCfgMineShaft;
struct PsCfgWorkplaceBoost;
} // namespace ruvid::protocol

namespace ruvid::model {

/// The incomes and prices of one mine, from its state and the game tables. It is a passing view: it keeps
/// nothing, and needs neither a save nor a display.
///
/// A table row that is missing is logged, and what depends on it is 0; a price is then none, never free.
class MineEconomy {
public:
    /// Active income is this many times the idle income.
    static constexpr int activeFactor = 10;

    MineEconomy(const MineState& mine, int mineId, int continentId = 1)
        : m_mine(mine), m_mineId(mineId), m_continentId(continentId) {}

    /// What the mine's prestige level multiplies all ore by.
    [[nodiscard]] BigDecimal incomeFactor() const;

    /// From the surface to the deepest open shaft.
    [[nodiscard]] int totalDistance() const;

    /// The ore that one miner, the elevator or one carrier would move in one trip at `level`.
    [[nodiscard]] BigDecimal tripValue(StationId station, int level) const;
    [[nodiscard]] BigDecimal tripValue(StationId station) const {
        return tripValue(station, m_mine.stationLevel(station));
    }

    /// The ore a second that a station would put through at `level`, managed or not.
    [[nodiscard]] BigDecimal throughput(StationId station, int level, const SkillFactors& skill = {}) const;
    [[nodiscard]] BigDecimal throughput(StationId station) const {
        return throughput(station, m_mine.stationLevel(station));
    }

    /// The idle income a second: a tenth of what the slowest of the managed shafts together, the elevator and
    /// the warehouse puts through. 0 unless all three have managers.
    [[nodiscard]] BigDecimal getDPI() const;

    /// What raising a station from its level to `toLevel` costs.
    [[nodiscard]] std::optional<BigDecimal> upgradePrice(StationId station, int toLevel,
                                                         double discount = 1) const;

    /// For the upgrade arrows: `level` - 1 when the cash does not pay for the next level, `level` when it
    /// pays for one, and `level` + 1 when it pays for two and the cap allows that.
    [[nodiscard]] int getMaxLevle(StationId station, int level, const BigDecimal& cash,
                                  double discount = 1) const;

    /// Where the step "MAX" leads: as far as the cash pays level by level, but at least one level on, and
    /// never beyond the cap.
    [[nodiscard]] int maxAffordableLevel(StationId station, const BigDecimal& cash,
                                         double discount = 1) const;

    /// The super cash that opens a shaft whose price in cash is `cost`. None while there is no idle income.
    [[nodiscard]] std::optional<BigDecimal> openMineCost(const BigDecimal& cost) const;

private:
    [[nodiscard]] const protocol::PsCfgMineShaft* shaftRow(int index) const;
    [[nodiscard]] const protocol::PsCfgWorkplaceBoost* band(WorkerType type, int level) const;
    [[nodiscard]] std::optional<BigDecimal> priceFactor(StationId station) const;

    const MineState& m_mine;
    int m_mineId;
    int m_continentId;
};

} // namespace ruvid::model
