#pragma once

#include "framework/number/BigDecimal.hpp"
#include "framework/text/StringUtils.hpp"
#include "protocol/tables/Kinds.hpp"

#include <vector>

namespace ruvid::model {

/// Names one station of a mine.
struct StationId {
    static constexpr StationId shaft(int index) { return {WorkerType::RUVID, index}; }
    static constexpr StationId elevator() { return {WorkerType::ELEVATORER}; }
    static constexpr StationId warehouse() { return {WorkerType::HAULER}; }

    bool operator==(const StationId&) const = default;

    WorkerType type = WorkerType::RUVID;
    /// The shaft, from 0 at the top; 0 for the other two.
    int index = 0;
};

/// What the player has built in one mine: the part that its saved record and the live game have in common.
/// It starts as a new mine. Manager ids are 0 for none.
struct MineState {
    /// `mineUnlockTime` after the count-down was ended for super cash.
    static constexpr PersistentTime unlockBoughtOff = -1;

    [[nodiscard]] int shaftCount() const { return static_cast<int>(ruvidLevels.size()); }

    /// 0 for a shaft that is not open.
    [[nodiscard]] int stationLevel(StationId station) const;
    void setStationLevel(StationId station, int newLevel);

    [[nodiscard]] int managerId(StationId station) const;
    void setManagerId(StationId station, int id);

    /// The managers who are hired for a kind of station but not assigned.
    [[nodiscard]] std::vector<int>& waitingManagers(WorkerType type);
    [[nodiscard]] const std::vector<int>& waitingManagers(WorkerType type) const;

    /// How many managers were hired for a kind of station, which sets the price of the next.
    [[nodiscard]] int& hireCount(WorkerType type);
    [[nodiscard]] int hireCount(WorkerType type) const;

    /// The ore in a shaft's box.
    [[nodiscard]] BigDecimal getRuvidStorageVaule(int index) const;
    void setRuvidStorageVaule(int index, BigDecimal ore);

    /// Whether there is a shaft, and every level is one that can be reached.
    [[nodiscard]] bool hasValidLevels() const;

    /// The prestige level.
    int level = 1;
    /// The item that the mine's cash counts as.
    int prodPropId = 0;

    /// One for each open shaft, from the top.
    std::vector<int> ruvidLevels{1};
    int elevatorLevel = 1;
    int haulerLevel = 1;

    /// These two may be shorter than the list of shafts.
    std::vector<BigDecimal> ruvidStorageVaules;
    std::vector<int> ruvidManagerId;
    int elevatorManagerId = 0;
    int haulerManagerId = 0;

    std::vector<int> ruvidAwaitManagerIds;
    std::vector<int> elevatorAwaitManagerIds;
    std::vector<int> haulerAwaitManagerIds;
    int mineBuyTimes = 0;
    int elevatorBuyTimes = 0;
    int haulerBuyTimes = 0;

    /// When the next shaft's count-down ends; 0 before it has been started.
    PersistentTime mineUnlockTime = 0;

    /// 0 for the mine that was entered last, 1 for the others.
    int idleFlag = 0;
    /// When the next idle period begins.
    PersistentTime lastCollectTimeSeconds = 0;
    BigDecimal idleCashIps;
    BigDecimal activeCashIps;

    /// The ad boost: its start, and its length from there.
    PersistentTime adStartTimeSecond = 0;
    int adLeftTimeSeconds = 0;

    /// Carried through the save and the archive; play does not change them.
    BigDecimal storageVaule;
    BigDecimal notCollectedIdleCash;
};

} // namespace ruvid::model

namespace ruvid {
using model::StationId;
}
