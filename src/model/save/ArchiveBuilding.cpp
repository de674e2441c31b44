/*
 * Turns the world's regions and mines into one archive message. Regions and mines are read from
 * `world`, but managers are looked up by id through `SQLlite`, so the result depends on both
 * agreeing. Each mine is built from its stations, and a shared helper fills in the level, table
 * row and manager of each station.
 */
#include "config/tables/RuvidMetadataManager.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/save/ArchiveMapping.hpp"
#include "model/save/SQLlite.hpp"
#include "platform/core/Numbers.hpp"

namespace ruvid::model {

using namespace protocol;

namespace {

// An id without a record gives no entry, which lets callers pass ids unchecked.
std::optional<PsDirectorInfo> getPsDirectorInfoData(int managerId) {
    const auto manager = SQLlite::instance().loadManagerTable(managerId);
    if (!manager)
        return std::nullopt;
    return PsDirectorInfo{.id = managerId,
                          .templateId = manager->templetId,
                          .nameId = manager->nameId,
                          .soldFlag = manager->soldFlag,
                          .readyTimeSeconds = toInt32(manager->cdTime),
                          .invalidTimeSeconds = toInt32(manager->dueTime)};
}

PsDirectorSetInfo getAllDirectorSetData(const MineState& mine, WorkerType type,
                                        const std::vector<int>& assigned) {
    PsDirectorSetInfo set{.hireDirectorTimes = mine.hireCount(type)};
    // Waiting managers come first, then the assigned ones. Assigned ids that find no record, as
    // for a station without a manager, are dropped.
    for (const auto* ids : {&mine.waitingManagers(type), &assigned})
        for (const int id : *ids)
            if (const auto director = getPsDirectorInfoData(id))
                set.allDirectors.push_back(*director);
    return set;
}

/// Fills in what shafts, the elevator and the warehouse have in common.
template <typename Info>
Info stationInfo(const MineState& mine, StationId station, Info info) {
    const int level = mine.stationLevel(station);
    const auto* band = config::RuvidMetadataManager::instance().getWorkerData(station.type, level);
    const int managerId = mine.managerId(station);
    info.level = level;
    // The level picks the row, so the template id changes as the station is upgraded; 0 stands for
    // no matching row.
    info.templateId = band ? band->id() : 0;
    // The same lookup decides who enters the director set, so a station does not name a manager
    // whom the set lacks.
    info.assignedDirectorId = SQLlite::instance().loadManagerTable(managerId) ? managerId : 0;
    return info;
}

// Wraps the single assigned id in a list, so that the elevator and the warehouse can share the set
// builder with the shafts.
template <typename Info>
Info singleStationInfo(const MineState& mine, StationId station) {
    return stationInfo(
        mine, station,
        Info{.allDirectorSet = getAllDirectorSetData(mine, station.type, {mine.managerId(station)})});
}

// All shafts share one set of managers, and each shaft refers to its own by id. Shaft ids in the
// archive start at 1, so index 0 becomes id 1.
PsShaftSetInfo shaftSetInfo(const MineState& mine) {
    PsShaftSetInfo set{.allDirectorSet = getAllDirectorSetData(mine, WorkerType::RUVID, mine.ruvidManagerId)};
    for (int index = 0; index < mine.shaftCount(); ++index)
        set.shafts.push_back(stationInfo(mine, StationId::shaft(index), PsShaftInfo{.id = index + 1}));
    return set;
}

PsMineInfo mineInfo(const MineInfoVO& mine) {
    return {.templateId = mine.minefiedId,
            .idleFlag = mine.idleFlag,
            .idleCashIps = mine.idleCashIps.toString(),
            .activeCashIps = mine.activeCashIps.toString(),
            .notCollectedIdleCash = mine.notCollectedIdleCash.toString(),
            .level = mine.level,
            .warehouse = singleStationInfo<PsWarehouseInfo>(mine, StationId::warehouse()),
            .elevator = singleStationInfo<PsElevatorInfo>(mine, StationId::elevator()),
            .shaftSet = shaftSetInfo(mine)};
}

} // namespace

PsArchivedInfo buildArchive(const GameWorldModelLocator& world) {
    PsArchivedInfo archive{.createTimeSeconds = toInt32(StringUtils::getUtcTimes())};
    for (const auto& [regionId, region] : world.continentDic) {
        // The reference stays valid for this pass of the loop, since nothing more is added to
        // `continents` until the next one. A region without mines still gets its entry.
        PsContinentInfo& info = archive.continents.emplace_back(PsContinentInfo{.templateId = regionId});
        for (const int mineId : region.openMineInfos) {
            // A region may list a mine that has no record. It is skipped, as `at` below would
            // throw.
            if (!world.minefieldData.contains(mineId))
                continue;
            const MineInfoVO& mine = world.minefieldData.at(mineId);
            info.mines.push_back(mineInfo(mine));
            // The mine's cash goes into the archive's common list under its item id, one entry for
            // each mine, and not into the mine's own record.
            archive.props.push_back({.templateId = mine.prodPropId, .number = mine.storageVaule.toString()});
        }
    }
    return archive;
}

} // namespace ruvid::model
