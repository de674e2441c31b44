/*
 * Gives one way to reach the levels, managers, hire counts and ore of a mine's stations, which are
 * stored in separate members for each kind. Reads of shaft lists accept an index past the end and
 * answer zero, while writes of managers and ore lengthen the list as needed. The list of levels is
 * different: its length is the number of open shafts, so no setter here lengthens it.
 */
#include "model/records/MineState.hpp"

#include "model/economy/Formulas.hpp"

#include <algorithm>

namespace ruvid::model {

namespace {

template <typename T>
T* byKind(WorkerType type, T* shafts, T* elevator, T* warehouse) {
    // Any type other than the first two selects the warehouse.
    return type == WorkerType::RUVID ? shafts : type == WorkerType::ELEVATORER ? elevator : warehouse;
}

template <typename T>
T entryOrZero(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : T{};
}

template <typename T>
T& grownTo(std::vector<T>& list, int index) {
    // Skipped entries are filled with zero values. A negative index does not grow the list, and
    // `at` throws.
    if (index >= std::ssize(list))
        list.resize(index + 1);
    return list.at(index);
}

} // namespace

int MineState::stationLevel(StationId station) const {
    const int shaftLevel = entryOrZero(ruvidLevels, station.index);
    return *byKind(station.type, &shaftLevel, &elevatorLevel, &haulerLevel);
}

// `at` is evaluated for each kind of station, so `station.index` must lie within the levels even
// for the elevator and the warehouse. A shaft that is not open throws instead of being added.
void MineState::setStationLevel(StationId station, int newLevel) {
    *byKind(station.type, &ruvidLevels.at(station.index), &elevatorLevel, &haulerLevel) = newLevel;
}

int MineState::managerId(StationId station) const {
    const int shaftManager = entryOrZero(ruvidManagerId, station.index);
    return *byKind(station.type, &shaftManager, &elevatorManagerId, &haulerManagerId);
}

void MineState::setManagerId(StationId station, int id) {
    // Not done with `byKind`, whose arguments are all evaluated: `grownTo` would then add a shaft
    // entry even when the elevator's manager is set.
    if (station.type == WorkerType::RUVID)
        grownTo(ruvidManagerId, station.index) = id;
    else
        (station.type == WorkerType::ELEVATORER ? elevatorManagerId : haulerManagerId) = id;
}

std::vector<int>& MineState::waitingManagers(WorkerType type) {
    return *byKind(type, &ruvidAwaitManagerIds, &elevatorAwaitManagerIds, &haulerAwaitManagerIds);
}

const std::vector<int>& MineState::waitingManagers(WorkerType type) const {
    return *byKind(type, &ruvidAwaitManagerIds, &elevatorAwaitManagerIds, &haulerAwaitManagerIds);
}

int& MineState::hireCount(WorkerType type) {
    return *byKind(type, &mineBuyTimes, &elevatorBuyTimes, &haulerBuyTimes);
}

int MineState::hireCount(WorkerType type) const {
    return *byKind(type, &mineBuyTimes, &elevatorBuyTimes, &haulerBuyTimes);
}

BigDecimal MineState::getRuvidStorageVaule(int index) const {
    return entryOrZero(ruvidStorageVaules, index);
}

void MineState::setRuvidStorageVaule(int index, BigDecimal ore) {
    grownTo(ruvidStorageVaules, index) = std::move(ore);
}

bool MineState::hasValidLevels() const {
    const auto isReachable = [](WorkerType type, int value) {
        return value >= 1 && value <= Formulas::levelCap(type);
    };
    // The prestige level has only a lower bound here. A shaft passes at 800 and fails at 801,
    // while the other two stations pass up to 2400.
    return level >= 1 && isReachable(WorkerType::ELEVATORER, elevatorLevel) &&
           isReachable(WorkerType::HAULER, haulerLevel) && !ruvidLevels.empty() &&
           std::ranges::all_of(ruvidLevels, [&](int value) { return isReachable(WorkerType::RUVID, value); });
}

} // namespace ruvid::model
