/*
 * Turns an archive message into records, and throws at the first thing that does not fit.
 * `readArchive` walks the regions and their mines, while `readMine` fills one mine station by
 * station and adds its managers to one list shared by all mines. Within a mine the stations come
 * before their managers, since the ids assigned to the stations decide who is left waiting. The
 * checks widen from a single amount or manager to the finished mine, and then to the archive as a
 * whole.
 */
#include "config/tables/RuvidMetadataManager.hpp"
#include "model/save/ArchiveMapping.hpp"
#include "model/save/MineRules.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruvid::model {

using config::RuvidMetadataManager;
using namespace protocol;

namespace {

// The text becomes the `what()` of the exception, which the loading code logs behind its own
// words.
void require(bool condition, std::string_view otherwise) {
    if (!condition)
        throw std::runtime_error(std::string(otherwise));
}

// For the parts without which a mine cannot be built. The slot is checked before it is opened, so
// callers go on with a plain reference.
template <typename T>
const T& present(const Slot<T>& field) {
    require(field.has(), "a mine lacks a station or its managers");
    return field();
}

BigDecimal amountOf(const Slot<std::string>& field) {
    // Zero passes. A negative amount is refused, and so is one so great that `toNumber()` is no
    // longer finite.
    BigDecimal amount = toDecimal(field);
    require(isPossibleAmount(amount) && std::isfinite(amount.toNumber()), "an amount is out of range");
    return amount;
}

// Accepts ids from 1 to 2147483646. 0 is kept out because it marks a station without a manager.
ManagerVO managerOf(const PsDirectorInfo& director) {
    require(director.id() > 0 && director.id() < std::numeric_limits<int>::max(),
            "a manager has no valid id");
    // A name or template that the tables lack does not refuse the manager: the name is then empty,
    // or the kind is the zero value of `WorkerType`.
    const auto* name = RuvidMetadataManager::instance().getDirectorName(director.nameId());
    const auto* row = RuvidMetadataManager::instance().getDirector(director.templateId());
    return {.managerId = director.id(),
            .templetId = director.templateId(),
            .managerType = row ? row->directorType() : WorkerType{},
            .managerName = name ? name->name() : "",
            .dueTime = director.invalidTimeSeconds(),
            .cdTime = director.readyTimeSeconds(),
            .nameId = director.nameId()};
}

/// The managers of a set who are not sold.
std::vector<ManagerVO> getManagerDataVo(const PsDirectorSetInfo& set) {
    // Sold managers are dropped before `managerOf`, so their ids are not checked. A station that
    // still names one fails later in `getAwaitManagers`.
    std::vector<ManagerVO> managers;
    for (const PsDirectorInfo& director : set.allDirectors)
        if (director.soldFlag() == 0)
            managers.push_back(managerOf(director));
    return managers;
}

// Starts with everyone hired and strikes out whoever stands at a station. With 4, 7 and 9 hired
// and 7 and 0 assigned, 4 and 9 wait: the 0 is an empty station and is passed over. An id that is
// not hired here throws, and so does one assigned twice, as the first erase leaves nothing for the
// second.
std::vector<int> getAwaitManagers(const std::vector<ManagerVO>& hired, const std::vector<int>& assigned) {
    std::vector<int> waiting;
    for (const ManagerVO& manager : hired)
        waiting.push_back(manager.managerId);
    for (const int id : assigned)
        require(id == 0 || std::erase(waiting, id) > 0, "an assigned manager is missing");
    return waiting;
}

/// Takes over the managers of one kind of station.
void readManagers(const PsDirectorSetInfo& set, WorkerType type, const std::vector<int>& assigned,
                  MineState& mine, std::vector<ManagerVO>& managers) {
    const std::vector<ManagerVO> hired = getManagerDataVo(set);
    mine.hireCount(type) = set.hireDirectorTimes();
    mine.waitingManagers(type) = getAwaitManagers(hired, assigned);
    managers.insert(managers.end(), hired.begin(), hired.end());
}

/// A mine that the tables cannot describe would be saved, and then earn nothing for good.
void requirePlayable(const MineInfoVO& mine) {
    // The rows are looked up merely to see that they exist. Prestige depends on mine and level
    // together, so a known mine at an unknown level is still refused.
    const RuvidMetadataManager& tables = RuvidMetadataManager::instance();
    if (const auto fault = whyUnplayable(mine))
        throw std::runtime_error(fmt::format("a mine has {}", *fault));
    require(tables.getMineItem(mine.minefiedId), "a mine is not in the tables");
    require(tables.getMinePrestige(mine.minefiedId, mine.level), "a mine has an unknown prestige level");
}

/// Each manager has one place: waiting, or at one station of one mine.
void requireOnePlaceEach(const std::vector<ManagerVO>& managers) {
    // Sorting brings equal ids side by side: 7, 3, 7 becomes 3, 7, 7. Only a copy of the ids is
    // sorted, so the records keep their order.
    std::vector<int> ids;
    for (const ManagerVO& manager : managers)
        ids.push_back(manager.managerId);
    std::ranges::sort(ids);
    require(std::ranges::adjacent_find(ids) == ids.end(), "a manager stands in more than one place");
}

template <typename Info>
void readStation(const Info& info, StationId station, MineState& mine) {
    mine.setStationLevel(station, info.level());
    mine.setManagerId(station, info.assignedDirectorId());
}

void readShafts(const PsShaftSetInfo& set, MineState& mine) {
    require(!set.shafts.empty(), "a mine has no shaft");
    mine.ruvidLevels.resize(set.shafts.size());
    for (int index = 0; index < mine.shaftCount(); ++index) {
        readStation(set.shafts[index], StationId::shaft(index), mine);
        mine.setRuvidStorageVaule(index, amountOf(set.shafts[index].boxCashNumber));
    }
}

// Finds the mine's stock among the props of the whole archive, by the product that the table gives
// the mine. Without such a prop the mine keeps its defaults. `amountOf` is the only check on this
// amount, as `requirePlayable` has already run.
void readProduct(const PsArchivedInfo& archive, MineInfoVO& mine) {
    const auto* row = RuvidMetadataManager::instance().getMineItem(mine.minefiedId);
    for (const PsPropInfo& prop : archive.props) {
        if (row && prop.templateId() == row->prodPropId()) {
            mine.prodPropId = prop.templateId();
            mine.storageVaule = amountOf(prop.number);
        }
    }
}

MineInfoVO readMine(const PsMineInfo& info, std::vector<ManagerVO>& managers) {
    MineInfoVO mine;
    mine.minefiedId = info.templateId();
    mine.idleFlag = info.idleFlag();
    // An absent level counts as level 1, unlike an absent station, which throws.
    mine.level = info.level.has() ? info.level() : 1;

    const PsElevatorInfo& elevator = present(info.elevator);
    const PsWarehouseInfo& warehouse = present(info.warehouse);
    const PsShaftSetInfo& shafts = present(info.shaftSet);
    readShafts(shafts, mine);
    readStation(elevator, StationId::elevator(), mine);
    readStation(warehouse, StationId::warehouse(), mine);
    mine.elevatorStorageVaule = amountOf(elevator.boxCashNumber);

    // The assigned ids were put into the mine by `readStation` above, so these calls cannot move
    // ahead of it.
    readManagers(present(elevator.allDirectorSet), WorkerType::ELEVATORER, {mine.elevatorManagerId}, mine,
                 managers);
    readManagers(present(warehouse.allDirectorSet), WorkerType::HAULER, {mine.haulerManagerId}, mine,
                 managers);
    readManagers(present(shafts.allDirectorSet), WorkerType::RUVID, mine.ruvidManagerId, mine, managers);
    requirePlayable(mine);
    return mine;
}

} // namespace

ArchivedRecords readArchive(const PsArchivedInfo& archive) {
    ArchivedRecords records;
    for (const PsContinentInfo& continent : archive.continents) {
        require(RuvidMetadataManager::instance().getContinent(continent.templateId()),
                "a region is not in the tables");
        ContinentVO region{.templateId = continent.templateId()};
        for (const PsMineInfo& info : continent.mines) {
            // Asked before the assignment below, which would otherwise replace the first mine
            // while its managers stayed in the list.
            require(!records.mines.contains(info.templateId()), "a mine appears twice");
            MineInfoVO& mine = records.mines[info.templateId()] = readMine(info, records.managers);
            readProduct(archive, mine);
            region.openMineInfos.push_back(mine.minefiedId);
        }
        records.regions[region.templateId] = region;
    }
    require(!records.mines.empty(), "it holds no mine");
    // A manager at two mines shows only now, when the managers of all mines are in one list.
    requireOnePlaceEach(records.managers);
    return records;
}

} // namespace ruvid::model
