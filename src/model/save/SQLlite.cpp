/*
 * Keeps the game's records in five `SaveTable` members and ties their fields to columns. Making
 * the object reads all five tables, then judges managers, items and mines; the mines are judged
 * again by `checkMines` once the game tables are in. After that, reads come from memory, and
 * writes go through `put` or `clear`, which change memory and ask for a commit.
 */
#include "model/save/SQLlite.hpp"

#include "config/tables/MetadataManager.hpp"
#include "model/save/MineRules.hpp"
#include "model/save/SaveTable.hpp"

namespace ruvid::model {

namespace {

// The names are those in the save file, so a renamed one would no longer match what is stored. The
// columns hold addresses inside `mine` and are good only as long as that record stays where it is.
// The key comes first, as `SaveTable` asks.
Columns mineColumns(MineInfoVO& mine) {
    return {
        {"minefiedId", &mine.minefiedId},
        {"storageVaule", &mine.storageVaule},
        {"elevatorStorageVaule", &mine.elevatorStorageVaule},
        {"ruvidStorageVaules", &mine.ruvidStorageVaules},
        {"elevatorLevel", &mine.elevatorLevel},
        {"haulerLevel", &mine.haulerLevel},
        {"ruvidLevels", &mine.ruvidLevels},
        {"elevatorManagerId", &mine.elevatorManagerId},
        {"elevatorAwaitManagerIds", &mine.elevatorAwaitManagerIds},
        {"haulerManagerId", &mine.haulerManagerId},
        {"haulerAwaitManagerIds", &mine.haulerAwaitManagerIds},
        {"ruvidManagerId", &mine.ruvidManagerId},
        {"ruvidAwaitManagerIds", &mine.ruvidAwaitManagerIds},
        {"mineUnlockTime", &mine.mineUnlockTime},
        {"mineBuyTimes", &mine.mineBuyTimes},
        {"elevatorBuyTimes", &mine.elevatorBuyTimes},
        {"haulerBuyTimes", &mine.haulerBuyTimes},
        {"idleFlag", &mine.idleFlag},
        {"level", &mine.level},
        {"lastCollectTimeSeconds", &mine.lastCollectTimeSeconds},
        {"adStartTimeSecond", &mine.adStartTimeSecond},
        {"adLeftTimeSeconds", &mine.adLeftTimeSeconds},
        {"idleCashIps", &mine.idleCashIps},
        {"activeCashIps", &mine.activeCashIps},
        {"notCollectedIdleCash", &mine.notCollectedIdleCash},
        {"prodPropId", &mine.prodPropId},
    };
}

// `soldFlag` has no column, so it is not kept in the save.
Columns managerColumns(ManagerVO& manager) {
    return {
        {"managerId", &manager.managerId},     {"templetId", &manager.templetId},
        {"managerType", &manager.managerType}, {"managerName", &manager.managerName},
        {"costValue", &manager.costValue},     {"dueTime", &manager.dueTime},
        {"cdTime", &manager.cdTime},           {"nameId", &manager.nameId},
    };
}

Columns regionColumns(ContinentVO& region) {
    return {
        {"templateId", &region.templateId},
        {"openMineInfos", &region.openMineInfos},
    };
}

Columns itemColumns(ItemVO& item) {
    return {
        {"templateID", &item.templateID}, {"startUseTime", &item.startUseTime},
        {"totalTime", &item.totalTime},   {"isActive", &item.isActive},
        {"count", &item.count},
    };
}

// The stored name and the field differ for `isReceivedToday`, which holds `isReceivedGift`.
Columns giftColumns(GiftVO& gift) {
    return {
        {"id", &gift.id},
        {"registTime", &gift.registTime},
        {"isReceivedToday", &gift.isReceivedGift},
        {"isNewbieGiftReceived", &gift.isNewbieGiftReceived},
        {"chargeGift1Received", &gift.chargeGift1Received},
        {"chargeGift2Received", &gift.chargeGift2Received},
    };
}

} // namespace

// Each member reads its table while it is being made, so a finished `Tables` holds the whole save.
struct SQLlite::Tables {
    SaveTable<MineInfoVO> mines{{"mineInfo"}, &MineInfoVO::minefiedId, mineColumns};
    SaveTable<ManagerVO> managers{{"manager"}, &ManagerVO::managerId, managerColumns};
    SaveTable<ContinentVO> regions{{"continent"}, &ContinentVO::templateId, regionColumns};
    SaveTable<ItemVO> items{{"item"}, &ItemVO::templateID, itemColumns};
    SaveTable<GiftVO> gift{{.name = "gift", .hasSalary = false}, &GiftVO::id, giftColumns};
};

// Managers and items are judged by their own amounts and counts, which needs no game tables, so
// this one look is enough for them. Mines also need the shaft table. While that is not loaded, the
// file is told to wait before `checkMines` runs, and the verdict stays open until a later call.
SQLlite::SQLlite() : m_tables(std::make_unique<Tables>()) {
    auto& file = platform::SaveFile::instance();
    for (const ManagerVO& manager : m_tables->managers.records())
        if (const auto fault = whyUnplayable(manager))
            file.giveUp(fmt::format("Manager {} has {}", manager.managerId, *fault));
    for (const ItemVO& item : m_tables->items.records())
        if (const auto fault = whyUnplayable(item))
            file.giveUp(fmt::format("Item {} has {}", item.templateID, *fault));
    // A file that may still be given up once the tables are there must not have been written to meanwhile.
    if (!config::MetadataManager::instance().isLoaded())
        file.awaitJudgement();
    checkMines();
}

// Without the game tables `whyUnplayable` leaves out the shaft count, so a pass is not yet final
// and `judgedReadable` is held back. Levels and amounts are judged either way.
void SQLlite::checkMines() const {
    auto& file = platform::SaveFile::instance();
    for (const MineInfoVO& mine : loadPlayerTable())
        if (const auto fault = whyUnplayable(mine))
            file.giveUp(fmt::format("Mine {} has {}", mine.minefiedId, *fault));
    if (config::MetadataManager::instance().isLoaded())
        file.judgedReadable();
}

// Stands here because `Tables` is complete only in this file, and the `unique_ptr` needs the full
// type to delete it.
SQLlite::~SQLlite() = default;

// Gives the live list, not a copy. Storing a mine with a new key may move its elements, and
// `delPlayerTable` empties it, so do not hold on to a reference or iterator into it across such a
// call.
const std::vector<MineInfoVO>& SQLlite::loadPlayerTable() const {
    return m_tables->mines.records();
}

void SQLlite::updataPlayerTable(const MineInfoVO& mine) {
    m_tables->mines.put(mine);
}

void SQLlite::delPlayerTable() {
    m_tables->mines.clear();
}

// Gives a copy, so a change to it is kept only when it goes back through `updataManagerTable`.
std::optional<ManagerVO> SQLlite::loadManagerTable(int managerId) const {
    return m_tables->managers.find(managerId);
}

int SQLlite::loadManagerNum() const {
    return toInt32(m_tables->managers.records().size());
}

// The list is in order of storing, not of ids, so all of it is searched: 4, 9, 2 gives 9.
int SQLlite::greatestManagerId() const {
    const auto& managers = m_tables->managers.records();
    return managers.empty() ? 0 : std::ranges::max_element(managers, {}, &ManagerVO::managerId)->managerId;
}

// Taken by value, so that clearing the flag leaves the caller's record alone. Whoever is stored
// here counts as not sold.
void SQLlite::updataManagerTable(ManagerVO manager) {
    manager.soldFlag = 0;
    m_tables->managers.put(manager);
}

void SQLlite::delManagerTable() {
    m_tables->managers.clear();
}

const std::vector<ContinentVO>& SQLlite::loadContinentDB() const {
    return m_tables->regions.records();
}

void SQLlite::updataContinentDB(const ContinentVO& region) {
    m_tables->regions.put(region);
}

void SQLlite::delContinentDB() {
    m_tables->regions.clear();
}

const std::vector<ItemVO>& SQLlite::loadItemsFromDB() const {
    return m_tables->items.records();
}

void SQLlite::updateItem(const ItemVO& item) {
    m_tables->items.put(item);
}

void SQLlite::delItemDB() {
    m_tables->items.clear();
}

// A save without a gift row gives a default `GiftVO`, whose id then becomes the key of the first
// row written.
GiftVO SQLlite::loadGiftFromDB() const {
    const auto& rows = m_tables->gift.records();
    return rows.empty() ? GiftVO() : rows.back();
}

// Passes the stored flags on, so that only the time changes.
void SQLlite::insertGift(PersistentTime registTime) {
    const GiftVO gift = loadGiftFromDB();
    updateGift(registTime, gift.isReceivedGift, gift.isNewbieGiftReceived);
}

// A put replaces the whole row, so it starts from the stored one: the two charge gift flags, which
// are not among the arguments, would otherwise be reset.
void SQLlite::updateGift(PersistentTime registTime, bool isReceiveToday, bool isNewbieGiftReceived) {
    GiftVO gift = loadGiftFromDB();
    gift.registTime = registTime;
    gift.isReceivedGift = isReceiveToday;
    gift.isNewbieGiftReceived = isNewbieGiftReceived;
    m_tables->gift.put(gift);
}

// The counterpart of `updateGift`: here the time and the other two flags are carried over.
void SQLlite::updateChargeGift(bool gift1Received, bool gift2Received) {
    GiftVO gift = loadGiftFromDB();
    gift.chargeGift1Received = gift1Received;
    gift.chargeGift2Received = gift2Received;
    m_tables->gift.put(gift);
}

} // namespace ruvid::model
