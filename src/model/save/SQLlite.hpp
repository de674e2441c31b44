#pragma once

#include "model/records/ContinentVO.hpp"
#include "model/records/GiftVO.hpp"
#include "model/records/ItemVO.hpp"
#include "model/records/ManagerVO.hpp"
#include "model/records/MineInfoVO.hpp"
#include "platform/core/SingletonFactory.hpp"

namespace ruvid::model {

/// The game's five tables in the save file: mines, managers, regions, items and the gift row.
///
/// All of them are read at first use, which throws `StartError` when that fails or when an amount or a count
/// in them is negative. A write asks for a save and shows in every read at once; it stays pending until a
/// save has succeeded. Read before the game tables are installed, the file takes no save until `checkMines`
/// has held the mines against them.
class SQLlite : public Singleton<SQLlite> {
public:
    SQLlite();
    ~SQLlite() override;

    /// Gives the save up as unreadable when a mine breaks the rule of `whyUnplayable`. It is looked at when
    /// first used, and must be again once the tables are installed: only then are saves let through.
    void checkMines() const;

    [[nodiscard]] const std::vector<MineInfoVO>& loadPlayerTable() const;
    void updataPlayerTable(const MineInfoVO& mine);
    void delPlayerTable();

    [[nodiscard]] std::optional<ManagerVO> loadManagerTable(int managerId) const;
    [[nodiscard]] int loadManagerNum() const;
    /// 0 when there is no manager.
    [[nodiscard]] int greatestManagerId() const;
    void updataManagerTable(ManagerVO manager);
    void delManagerTable();

    [[nodiscard]] const std::vector<ContinentVO>& loadContinentDB() const;
    void updataContinentDB(const ContinentVO& region);
    void updataContinentTable(const ContinentVO& region) { updataContinentDB(region); }
    void delContinentDB();

    [[nodiscard]] const std::vector<ItemVO>& loadItemsFromDB() const;
    /// An item has one row, whichever of the two is called first.
    void addItem(const ItemVO& item) { updateItem(item); }
    void updateItem(const ItemVO& item);
    void delItemDB();

    [[nodiscard]] GiftVO loadGiftFromDB() const;
    /// Notes the first start. A gift that was delivered before that stays noted.
    void insertGift(PersistentTime registTime);
    void updateGift(PersistentTime registTime, bool isReceiveToday, bool isNewbieGiftReceived);
    void updateChargeGift(bool gift1Received, bool gift2Received);

private:
    struct Tables;

    std::unique_ptr<Tables> m_tables;
};

} // namespace ruvid::model
