/*
 * Keeps one mine live in the inherited `MineState` fields and every owned mine as a record, and
 * moves state between the two. `makeLive` copies a record in and `putAwayLiveMine` copies it back,
 * with `m_liveMineId` naming the record that the live fields belong to. `haveGetIdleValue` decides
 * whether the idle clock may restart: while it is false, the old collection time stays and the
 * earnings can still be worked out. `loadPlayerData` has to come before `initData`, which starts a
 * new mine when it finds no record.
 */
#include "model/GameWorldModelLocator.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "config/tables/RuvidMetadataManager.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/text/StringUtil.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/save/ProgressSaver.hpp"
#include "model/save/SQLlite.hpp"
#include "model/shop/AdModelLocator.hpp"
#include "model/world/SceneFiles.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/stage/ScaleManager.hpp"

#include <algorithm>
#include <limits>

namespace ruvid::model {

namespace {

constexpr Milliseconds routinePeriod = 5min;

/// An absence earns nothing unless it is longer than this.
constexpr std::int64_t unpaidSeconds = 30;

/// Managers' pictures are numbered from above this, their clips from 1.
constexpr int avatarBase = 1000;

} // namespace

void GameWorldModelLocator::onCreate() {
    ModelStoreable::onCreate();
    // The account says which mine is current, and must not do so later, in the middle of play.
    LoginModelLocator::instance();
}

void GameWorldModelLocator::init(Callback<> onLoaded) {
    m_onLayoutLoaded = std::move(onLoaded);
    const auto takeRows = [this](std::vector<FieldRow> rows) {
        fieldList = std::move(rows);
        m_onLayoutLoaded();
    };
    loadFieldRows(LoginModelLocator::instance().lastFieldID, {this, takeRows});
}

void GameWorldModelLocator::loadPlayerData() {
    SQLlite& save = SQLlite::instance();
    // A record that is here already is at least as new as the save's.
    for (const ContinentVO& region : save.loadContinentDB())
        continentDic.emplace(region.templateId, region);
    for (const MineInfoVO& mine : save.loadPlayerTable())
        minefieldData.emplace(mine.minefiedId, mine);
    // A `registTime` of 0 makes this store the current time; any other value stays as it is.
    if (save.loadGiftFromDB().registTime == 0)
        save.insertGift(StringUtils::getUtcTimes());
}

void GameWorldModelLocator::initData() {
    // This runs again at each change of mine. The save timer, once started, marks that the first
    // start is over, so neither timer is set up twice.
    const bool isFirstStart = !m_saveTimer.isRunning();
    if (isFirstStart) {
        m_saveTimer.repeat(routinePeriod, {this, &GameWorldModelLocator::synchronizationData});
        m_reportTimer.repeat(routinePeriod, {this, &GameWorldModelLocator::synchronizationFirbase});
    }

    // `curMinefiedld` may already name the next mine, so the live state goes back by
    // `m_liveMineId`. On the first start there is none, and nothing happens.
    putAwayLiveMine();
    const bool isNewMine = !minefieldData.contains(curMinefiedld);
    if (isNewMine) {
        const auto* row = config::RuvidMetadataManager::instance().getMineItem(curMinefiedld);
        addMine(curMinefiedld, row ? row->prodPropId() : 0);
    }
    // Known mines go through here as well, so one that has a record but is absent from its
    // region's list is added to it.
    listInRegion(curMinefiedld);
    makeLive(minefieldData.at(curMinefiedld));

    // Only a first start on a mine without a record skips this. A first start with a saved mine,
    // or a later change to a new one, sends both commands.
    if (!isNewMine || !isFirstStart)
        NResponder::dispatch(ApplicationCMD::SELECT_WORLD);
    NResponder::dispatch(ApplicationCMD::PLAYER_UPDATE);
}

void GameWorldModelLocator::makeLive(MineInfoVO& record) {
    // A mine that was never played has had no idle period. Left at 0, its first would begin in 1970.
    if (record.lastCollectTimeSeconds == 0)
        record.lastCollectTimeSeconds = StringUtils::getUtcTimes();

    // The cast assigns only the `MineState` part. The stored ore is a `Property` outside it, so it
    // is set on its own below.
    static_cast<MineState&>(*this) = record;
    m_liveMineId = record.minefiedId;
    // Needs the income and the collection time that were just copied in. With an income of 20 a
    // second, 100 seconds away give 2000, while 30 seconds give 0.
    idleCollectValue = getPastTime() > 0 ? idleCashIps * getPastTime() : 0;
    setProperty(&GameWorldModelLocator::elevatorStorageVaule, record.elevatorStorageVaule);
}

void GameWorldModelLocator::putAwayLiveMine() {
    // Has to come before the reset: without a live mine the update returns at once, and the
    // progress would be lost.
    updateShownRecord();
    m_liveMineId.reset();
}

MineInfoVO& GameWorldModelLocator::addMine(int minefieldId, int productId) {
    // Replaces a record that is already there with an empty one, which `rebirthMinefield` relies
    // on. The returned reference stays good when other mines are added, as a map does not move its
    // elements.
    MineInfoVO& record = minefieldData[minefieldId] = {};
    record.minefiedId = minefieldId;
    record.prodPropId = productId;
    savePlayerData();
    return record;
}

void GameWorldModelLocator::listInRegion(int minefieldId) {
    // The brackets create the region if it is new, which is why its id is filled in afterwards.
    ContinentVO& region = continentDic[curContinentId];
    region.templateId = curContinentId;
    if (std::ranges::find(region.openMineInfos, minefieldId) == region.openMineInfos.end()) {
        region.openMineInfos.push_back(minefieldId);
        saveContinentDB();
    }
}

void GameWorldModelLocator::synchronizationData() {
    if (!haveGetIdleValue)
        return;
    updateShownRecord();
    savePlayerData();
}

void GameWorldModelLocator::updateShownRecord() {
    // Without this check, a save after a prestige would copy the old mine's fields over its fresh
    // record.
    if (!m_liveMineId)
        return;
    // The time and the income change together, because the next idle period is paid as one
    // multiplied by the seconds since the other.
    if (haveGetIdleValue) {
        lastCollectTimeSeconds = StringUtils::getUtcTimes();

        // A faulty table row must not stand in the way of the save.
        platform::EventLoop::instance().guarded([this] { updataDPI(); });
    }
    MineInfoVO& record = minefieldData.at(*m_liveMineId);
    // The way back from `makeLive`, again with the ore copied separately.
    static_cast<MineState&>(record) = *this;
    record.elevatorStorageVaule = elevatorStorageVaule;
}

void GameWorldModelLocator::savePlayerData() {
    for (const auto& [id, mine] : minefieldData)
        SQLlite::instance().updataPlayerTable(mine);
    ProgressSaver::saveSoon();
}

void GameWorldModelLocator::saveContinentDB() {
    for (const auto& [id, region] : continentDic)
        SQLlite::instance().updataContinentDB(region);
}

void GameWorldModelLocator::enteMinefield(int minefieldId) {
    // An empty `m_liveMineId` differs from any number, so a mine that has just been reborn counts
    // as another and is loaded afresh, even if it was on screen.
    const bool isAnother = minefieldId != m_liveMineId;
    curMinefiedld = minefieldId;
    if (isAnother) {
        // Must come before the flag is cleared. With the flag already false, the mine being left
        // would keep its old collection time, and its next absence would be counted from there.
        putAwayLiveMine();
        haveGetIdleValue = false;
        // After entering mine 102, 101 has the flag and 102 does not.
        for (auto& [id, record] : minefieldData)
            record.idleFlag = id != minefieldId;
        savePlayerData();
        initData();
    }

    ScreenManager::setCurrentScreen(ScreenType::GAMEWORLD_SCREEN);
    if (isAnother) {
        // A drag that has just ended would swallow the request, and nothing else offers the earnings.
        ui::ScaleManager::clearFlag();
        WindowManager::setCurrentWindow(WindowType::DIALOG_AD_COLLECT);
    }
}

MineInfoVO& GameWorldModelLocator::createNewPropertyVO(const protocol::PsCfgMine& mine) {
    if (const auto owned = minefieldData.find(mine.id()); owned != minefieldData.end())
        return owned->second;
    // The mine is listed under `curContinentId`, so that must already be the region it belongs to.
    listInRegion(mine.id());
    return addMine(mine.id(), mine.prodPropId());
}

void GameWorldModelLocator::rebirthMinefield(int minefieldId) {
    if (!minefieldData.contains(minefieldId))
        return;
    // Clearing the live id keeps later updates from writing the old progress over the new record.
    // If another mine is reborn, the shown one stays live and only has its record refreshed, since
    // `addMine` hands over all records.
    if (minefieldId == m_liveMineId)
        putAwayLiveMine();
    else
        updateShownRecord();

    // A copy, because `addMine` empties the record itself. Only the product and the level carry
    // over: level 1 becomes 2.
    const MineInfoVO before = minefieldData.at(minefieldId);
    addMine(minefieldId, before.prodPropId).level = before.level + 1;
}

void GameWorldModelLocator::replaceRecords(std::map<int, ContinentVO> regions,
                                           std::map<int, MineInfoVO> mines) {
    // The live fields belong to the records being replaced. Dropping the id first makes `initData`
    // skip copying them back, so they cannot land in the new records.
    m_liveMineId.reset();
    continentDic = std::move(regions);
    minefieldData = std::move(mines);
    saveContinentDB();
    savePlayerData();
    initData();
}

void GameWorldModelLocator::setAdBoost(int minefieldId, PersistentTime start, int seconds) {
    const auto boost = [&](MineState& mine) {
        mine.adStartTimeSecond = start;
        mine.adLeftTimeSeconds = seconds;
    };
    // Throws for a mine without a record, so callers must pass an owned one.
    boost(minefieldData.at(minefieldId));
    savePlayerData();
    // The live fields need the boost too, or the next `updateShownRecord` would copy their old
    // times over the record.
    if (minefieldId == m_liveMineId) {
        boost(*this);
        AdModelLocator::instance().setTimes(start, seconds);
    }
}

std::int64_t GameWorldModelLocator::getPastTime() const {
    // A damaged save may hold a collection too long ago to count from now: away for as long as can be told.
    std::int64_t away = 0;
    if (__builtin_sub_overflow(StringUtils::getUtcTimes(), lastCollectTimeSeconds, &away))
        away = lastCollectTimeSeconds < 0 ? std::numeric_limits<std::int64_t>::max() : 0;
    // A collection time in the future gives a negative number and so 0, as after the clock was set
    // back. The limit itself earns nothing: 30 seconds give 0, 31 give 31.
    return away > unpaidSeconds ? away : 0;
}

void GameWorldModelLocator::updataDPI() {
    idleCashIps = getDPI();
    activeCashIps = idleCashIps * MineEconomy::activeFactor;
}

BigDecimal GameWorldModelLocator::getAllRuvidDpi() {
    // Emptied first, so that a shaft that has lost its manager leaves no old figure behind. Such a
    // shaft has no entry at all, rather than one of 0.
    allMinersDpi.clear();
    totleDpi = 0;
    for (int index = 0; index < shaftCount(); ++index) {
        if (const auto shaft = StationId::shaft(index); managerId(shaft) > 0) {
            allMinersDpi[index] = economy().throughput(shaft, stationLevel(shaft), skillFactors(shaft));
            totleDpi += allMinersDpi[index];
        }
    }
    return totleDpi;
}

int GameWorldModelLocator::getMaxLevle(StationId id) const {
    return economy().getMaxLevle(id, stationLevel(id), LoginModelLocator::instance().goldValue,
                                 skillFactors(id).discount);
}

// The scene owns the station, and the lock taken here ends with the call. Use the pointer at once
// and do not keep it.
Station* GameWorldModelLocator::station(StationId id) const {
    if (id.type != WorkerType::RUVID)
        return (id.type == WorkerType::ELEVATORER ? leftWorkLayer : carryWorkLayer).lock().get();
    const auto column = ruvidWorkLayer.lock();
    return column ? column->getItemByIndex(id.index) : nullptr;
}

SkillFactors GameWorldModelLocator::skillFactors(StationId id) const {
    const Station* view = station(id);
    return view ? view->skillFactors() : SkillFactors();
}

std::optional<ManagerVO> GameWorldModelLocator::getManagerData(int id) const {
    return SQLlite::instance().loadManagerTable(id);
}

void GameWorldModelLocator::updataManagerData(const ManagerVO& manager) {
    SQLlite::instance().updataManagerTable(manager);
}

int GameWorldModelLocator::getManagerNum() const {
    return SQLlite::instance().loadManagerNum();
}

int GameWorldModelLocator::nextManagerId() const {
    // Not the count: an archive leaves gaps where managers were sold.
    return SQLlite::instance().greatestManagerId() + 1;
}

std::string GameWorldModelLocator::getManagerMCId(WorkerType type, int avatarRes) {
    // An `avatarRes` of 1003 gives clip "3".
    if (avatarRes > 0)
        return std::to_string(avatarRes - avatarBase);
    return type == WorkerType::HAULER ? "3" : type == WorkerType::ELEVATORER ? "4" : "2";
}

bool GameWorldModelLocator::isFirstMineWith(int shafts) const {
    return level == 1 && curContinentId == 1 && curMinefiedld == firstMineId && shaftCount() == shafts;
}

bool GameWorldModelLocator::newbiephase() const {
    // The shaft count is checked first, so `ruvidLevels[0]` is read only when one shaft is open.
    // Level 4 is still within the phase and 5 is not; the next pointer waits for level 10, so from
    // 5 to 9 neither applies.
    return isFirstMineWith(1) && ruvidLevels[0] <= 4 && ruvidManagerId.empty() && !gotnewbie;
}

bool GameWorldModelLocator::newbiArrowOpenMineItem() const {
    return isFirstMineWith(1) && ruvidLevels[0] >= 10;
}

// The pointers wait for different shaft counts, 3 here and 4 for the world map, so these two are
// never due together.
bool GameWorldModelLocator::newbiArrowAD() const {
    return isFirstMineWith(3) && !LoginModelLocator::instance().isFirstAD;
}

bool GameWorldModelLocator::newbiArrowWorld() const {
    return isFirstMineWith(4) && !LoginModelLocator::instance().isFirstWorld;
}

void GameWorldModelLocator::synchronizationFirbase() const {
    const LoginModelLocator& wallet = LoginModelLocator::instance();
    const std::string summary = fmt::format(
        "lv:{} money:{} goldValue:{} haulerManagerId:{} elevatorManagerId:{} ruvidManagerIds:{} UtcTimes:{}",
        shaftCount(), *wallet.moneyValue, *wallet.goldValue, haulerManagerId, elevatorManagerId,
        StringUtil::join(ruvidManagerId, ","), StringUtils::getUtcTimes());
    analytics("synchronization", "prop", summary, "mineLevl", StringUtil::join(ruvidLevels, ","));
}

} // namespace ruvid::model
