#pragma once

#include "framework/models/ModelStoreable.hpp"
#include "model/Station.hpp"
#include "model/economy/MineEconomy.hpp"
#include "model/records/ContinentVO.hpp"
#include "model/records/ManagerVO.hpp"
#include "model/records/MineInfoVO.hpp"
#include "model/world/FieldRow.hpp"

#include <map>

namespace ruvid::protocol {
struct PsCfgMine;
}

namespace ruvid::ui {
class TextureResource;
}

namespace ruvid::model {

/// The state of the game: the mine on screen, whose live `MineState` this is, and the records of all mines.
///
/// Play changes the live fields. Every save copies them over the shown mine's record, so that record is only
/// to be read; the other mines' records may be changed, and every save writes them.
class GameWorldModelLocator : public ModelStoreable<GameWorldModelLocator>, public MineState {
public:
    static constexpr int firstMineId = 101;

    /// An analytics event with two named values.
    using AnalyticsSink =
        Callback<void(const std::string& event, const std::string& name1, const std::string& value1,
                      const std::string& name2, const std::string& value2)>;

    GameWorldModelLocator() : ModelStoreable("gameWorld") {}

    // Starting.

    /// Loads the scene's layout into `fieldList`, then calls back. A file that cannot be read ends the start.
    void init(Callback<> onLoaded);

    /// Fills the records from the save.
    void loadPlayerData();

    /// Makes the record of `curMinefiedld` live, or starts that mine anew, and works out the idle earnings.
    void initData();

    // Saving. `ProgressSaver` tells what a save holds, and when it is made.

    /// Brings the shown mine's record up to date and asks for a save, unless idle earnings are still to be
    /// paid.
    void synchronizationData();

    /// Copies the live state into the shown mine's record. Only if the earnings of its last idle period have
    /// been paid does a new one start, at the income that the mine has now.
    void updateShownRecord();

    /// Hand the records of all mines, and of all regions, to the save.
    void savePlayerData();
    void saveContinentDB();

    // Mines.

    /// Shows the mine screen with that mine on it. For another than the shown one, its earnings are offered.
    void enteMinefield(int minefieldId);

    /// The record of a mine that the player has bought; a new one unless they own it already.
    MineInfoVO& createNewPropertyVO(const protocol::PsCfgMine& mine);

    /// Starts a mine again, one prestige level higher. `enteMinefield` then shows it, also if it was on
    /// screen.
    void rebirthMinefield(int minefieldId);

    /// Takes these records in place of all there are, and shows the current mine from them.
    void replaceRecords(std::map<int, ContinentVO> regions, std::map<int, MineInfoVO> mines);

    /// Gives any owned mine its ad boost, and asks for a save. In the shown mine it takes effect at once.
    void setAdBoost(int minefieldId, PersistentTime start, int seconds);

    /// The seconds since the shown mine's last collection; 0 for an absence too short to earn anything.
    [[nodiscard]] std::int64_t getPastTime() const;

    // Incomes and prices of the shown mine.

    [[nodiscard]] MineEconomy economy() const { return {*this, curMinefiedld, curContinentId}; }
    [[nodiscard]] BigDecimal getDPI() const { return economy().getDPI(); }

    /// Brings `idleCashIps` and `activeCashIps` up to date.
    void updataDPI();

    /// What the managed shafts dig a second under their running skills. Also sets `totleDpi` and
    /// `allMinersDpi`.
    BigDecimal getAllRuvidDpi();

    /// `MineEconomy::getMaxLevle` for a station as it is now: its level, its discount and the player's cash.
    [[nodiscard]] int getMaxLevle(StationId id) const;

    // The stations of the scene.

    /// Null when the scene has no such station.
    [[nodiscard]] Station* station(StationId id) const;

    /// All 1 when the scene has no such station.
    [[nodiscard]] SkillFactors skillFactors(StationId id) const;

    // Managers.

    /// None for an id that was never given, such as 0.
    [[nodiscard]] std::optional<ManagerVO> getManagerData(int id) const;

    [[nodiscard]] std::optional<ManagerVO> loadManagerData(int id) const { return getManagerData(id); }

    /// Both store a new or changed manager, and ask for a save.
    void updataManagerData(const ManagerVO& manager);
    void saveManagerData(const ManagerVO& manager) { updataManagerData(manager); }

    /// How many were ever hired.
    [[nodiscard]] int getManagerNum() const;
    [[nodiscard]] int nextManagerId() const;

    /// The number of the clip that shows a manager with that `avatarRes`, or without one the empty slot.
    [[nodiscard]] static std::string getManagerMCId(WorkerType type, int avatarRes = 0);

    // The tutorial: whether its first phase is running, and whether each of its later pointers is due.

    [[nodiscard]] bool newbiephase() const;
    [[nodiscard]] bool newbiArrowOpenMineItem() const;
    [[nodiscard]] bool newbiArrowAD() const;
    [[nodiscard]] bool newbiArrowWorld() const;

    /// Reports the player's progress to `analytics`.
    void synchronizationFirbase() const;

    int curMinefiedld = firstMineId;
    int curContinentId = 1;

    /// Ore that the elevator has brought up and the carriers have not yet taken.
    Property<BigDecimal> elevatorStorageVaule;

    std::map<int, MineInfoVO> minefieldData;
    std::map<int, ContinentVO> continentDic;

    /// What the shown mine earned while the player was away, and whether that has been settled.
    BigDecimal idleCollectValue;
    bool haveGetIdleValue = false;

    /// The income multipliers, as the top menu last worked them out.
    double onlineSpeedValue = 1;
    double offlineSpeedValue = 1;

    BigDecimal totleDpi;
    /// By shaft index.
    std::map<int, BigDecimal> allMinersDpi;

    /// The tutorial's upgrade has been bought in this run.
    bool gotnewbie = false;

    // What the mine scene shares among its parts, and with the windows.

    std::vector<FieldRow> fieldList;
    double scale = 1;
    std::shared_ptr<ui::TextureResource> resource;
    const protocol::PsCfgMine* mineCfgData = nullptr;
    /// Where each shaft lies in the scene.
    std::vector<double> mineWorkPosYList;
    std::weak_ptr<ShaftColumn> ruvidWorkLayer;
    std::weak_ptr<Station> leftWorkLayer;
    std::weak_ptr<Station> carryWorkLayer;

    AnalyticsSink analytics;

protected:
    void onCreate() override;

private:
    MineInfoVO& addMine(int minefieldId, int productId);
    void listInRegion(int minefieldId);
    void makeLive(MineInfoVO& record);

    /// Leaves the live state in its record, and the live fields free for another.
    void putAwayLiveMine();

    /// Whether the first mine is shown, before any prestige and with exactly that many shafts.
    [[nodiscard]] bool isFirstMineWith(int shafts) const;

    /// The mine whose state the live fields hold. None before the first is loaded, and after its prestige.
    std::optional<int> m_liveMineId;
    Callback<> m_onLayoutLoaded;
    platform::Timer m_saveTimer;
    platform::Timer m_reportTimer;
};

} // namespace ruvid::model

namespace ruvid {
using model::GameWorldModelLocator;
}
