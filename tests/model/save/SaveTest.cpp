/*
 * Proves what reaches the disk, when, and what happens if it cannot. The first tests pair an
 * elevator upgrade with its price, end the process in various ways and compare both after the next
 * start: they must be kept or lost together. Later ones start from a save that the process has not
 * read, damage it or ask for commits too early, and compare the files byte for byte. Reading
 * happens lazily, on first use of the wallet or the world, and a commit has to wait until the
 * tables have judged the save.
 */
#include "config/tables/MetadataManager.hpp"
#include "framework/fixtures/LogRecorder.hpp"
#include "model/fixtures/ModelTest.hpp"
#include "model/save/ProgressSaver.hpp"
#include "model/save/SQLlite.hpp"
#include "model/shop/ItemModelLocator.hpp"
#include "model/shop/ShopModelLocator.hpp"
#include "platform/core/StartError.hpp"
#include "platform/storage/KeyValueStores.hpp"
#include "platform/storage/SaveFile.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/GAlert.hpp"
#include "ui/tips/TipManager.hpp"

#include <map>
#include <ranges>
#include <tuple>

namespace ruvid::model {
namespace {

using namespace testing;
using platform::Database;
using platform::Device;
using platform::SaveFile;

class SaveTest : public test::ModelTest {
protected:
    /// An upgrade that is paid for, and saved by nothing of its own.
    static void upgradeElevator() {
        // One level up and 100 gold down belong together. A save that took just one of them shows
        // as a mismatch between the level and the balance.
        ++world().elevatorLevel;
        ASSERT_TRUE(wallet().charge(Currency::Gold, 100, Saved::Later));
    }

    // The frames let the starting balance reach the disk, so a later crash falls back to this cash
    // and not to an empty wallet.
    void playWithCash(int cash) {
        play();
        wallet().setBalance(Currency::Gold, cash);
        frames();
    }

    // Uses a connection of its own, so it sees what has been committed and not what the game holds
    // in memory. Both arguments are pasted into the statement as SQL.
    static std::string onDisk(const std::string& expression, const std::string& from) {
        Database database(SaveFile::path());
        auto row = database.prepare(fmt::format("SELECT {} AS answer FROM {}", expression, from));
        return row.step() ? row.text("answer") : "no row";
    }
};

// Six unrelated causes each start a save, and the upgrade that follows in the same turn must be in
// it. Levels and gold add up over the loop: after the third cause the elevator is at level 4 and
// 700 gold are left. The reward is in Money, so it does not disturb the gold.
TEST_F(SaveTest, EverySaveCarriesTheWalletAndTheLiveMineTogether) {
    const std::pair<const char*, std::function<void()>> causes[]{
        {"a reward", [] { wallet().credit(Currency::Money, 1); }},
        {"a manager", [] { world().updataManagerData({.managerId = 1}); }},
        {"an item", [] { ShopModelLocator::addItem(test::timedBoost2, 1); }},
        {"a gift", [] { ShopModelLocator::recordGiftReceived(0); }},
        {"an ad", [] { world().setAdBoost(101, now(), 60); }},
        {"another store", [] { platform::KeyValueStores::instance().write("soundconfig", {}); }},
    };
    playWithCash(1000);
    for (int upgrades = 0; const auto& [name, cause] : causes) {
        // The state is taken when the turn ends, so what follows the cause is in the save too.
        cause();
        upgradeElevator();
        ++upgrades;
        crashAfterThisTurn();
        EXPECT_EQ(world().elevatorLevel, 1 + upgrades) << name;
        EXPECT_EQ(*wallet().goldValue, 1000 - 100 * upgrades) << name;
    }
}

TEST_F(SaveTest, DeliveriesAndUpgradesStartNoSaveAndAreLostOnlyTogether) {
    playWithCash(1000);
    wallet().credit(Currency::Gold, 5, Saved::Later);
    upgradeElevator();
    crashAfterThisTurn();
    // Had one half been saved without the other, this would be level 2 or a balance of 905 or
    // 1005.
    EXPECT_EQ(world().elevatorLevel, 1);
    EXPECT_EQ(*wallet().goldValue, 1000);
}

TEST_F(SaveTest, LeavingAndStoreCreditsDoNotWaitForTheTurnToEnd) {
    const std::function<void()> ways[]{
        [] { Device::instance().deactivate(); },
        [] { Device::instance().requestExit(); },
        SystemManager::exit,
        [] { EXPECT_TRUE(ProgressSaver::saveNow()); },
    };
    playWithCash(1000);
    for (int upgrades = 0; const auto& leave : ways) {
        upgradeElevator();
        leave();
        // The process ends without a turn in between, so a save that was merely scheduled by
        // leaving would be lost here.
        restartProcess();
        play();
        // The count rises inside this check, and the next line uses the new number: level 2 and
        // 900 gold after the first way.
        EXPECT_EQ(world().elevatorLevel, 1 + ++upgrades);
        EXPECT_EQ(*wallet().goldValue, 1000 - 100 * upgrades);
    }
}

// The managed mine earns 0.25 a second, so two absences of 100 seconds bring 25 each. The first 25
// must survive the second departure uncollected.
TEST_F(SaveTest, IdleEarningsAreNeitherSavedAwayNorPaidTwice) {
    playWithCash(1000);
    manageMine();
    quitAndReturn(100s);
    upgradeElevator();
    quitAndReturn(100s);
    EXPECT_EQ(world().elevatorLevel, 2);
    ASSERT_EQ(world().idleCollectValue, 50);

    wallet().credit(Currency::Gold, world().idleCollectValue);
    // Set in the same turn as the credit, so one save holds both the payment and the mark that it
    // was made. 1000 less 100 for the upgrade plus 50 is 950, and nothing is left to collect.
    world().haveGetIdleValue = true;
    crashAfterThisTurn();
    EXPECT_EQ(*wallet().goldValue, 950);
    EXPECT_EQ(world().idleCollectValue, 0);
}

TEST_F(SaveTest, TheSaveOfAHireAlreadyHoldsTheIncomeThatItBrings) {
    playWithCash(1000);
    // The charge comes before the managers, yet the save is taken at the end of the turn, when the
    // new income rate must already have been worked out.
    ASSERT_TRUE(wallet().charge(Currency::Gold, 100));
    manageMine();
    crashAfterThisTurn();
    EXPECT_EQ(world().idleCashIps, 0.25);
}

TEST_F(SaveTest, AViewsErrorDoesNotPartAPurchaseFromItsPrice) {
    playWithCash(1000);
    // The balance of 1000 passes, so binding does not throw; the charge below brings it to 900 and
    // does.
    wallet().bind(&LoginModelLocator::goldValue, [](const BigDecimal& cash) {
        if (cash < 1000)
            throw std::runtime_error("no such picture");
    });
    int errors = 0;
    // Handlers connected earlier are removed, which leaves the counter as the one that hears of
    // the error.
    loop().uncaughtError.clear();
    loop().uncaughtError.connect([&] { ++errors; });

    // The error goes to the loop and not out through the charge. Otherwise the caller would miss
    // the result after the gold was taken.
    EXPECT_TRUE(wallet().charge(Currency::Gold, 100));
    EXPECT_EQ(errors, 1);
}

// Two boosts are saved, then three are added in a new process before play() has been called. The
// stored count must be joined and not overwritten, and the upgraded mine must not be replaced by a
// fresh one.
TEST_F(SaveTest, WhatIsCreditedBeforeTheMineLoadsJoinsWhatWasThere) {
    playWithCash(1000);
    upgradeElevator();
    ShopModelLocator::addItem(test::timedBoost2, 2);
    frames();

    restartProcess();
    ShopModelLocator::addItem(test::timedBoost2, 3);
    crashAfterThisTurn();
    EXPECT_EQ(ItemModelLocator::instance().countOf(test::timedBoost2), 5);
    EXPECT_EQ(world().elevatorLevel, 2);
}

// A trigger makes inserts into the item table fail, while the other tables could be written. Since
// a save is one transaction, the mine, the wallet and the manager must be rolled back with it,
// though memory keeps the changes for the next attempt.
TEST_F(SaveTest, AFailedSaveChangesNothingIsToldOnceAndStaysPending) {
    playWithCash(1000);
    const test::LogRecorder log;
    Database(SaveFile::path())
        .execute("CREATE TRIGGER fault BEFORE INSERT ON item BEGIN SELECT RAISE(ABORT, 'disk full'); END");

    upgradeElevator();
    world().updataManagerData({.managerId = 1, .managerName = "Ada"});
    ShopModelLocator::addItem(test::timedBoost2, 1);
    ShopModelLocator::recordGiftReceived(ShopModelLocator::CHARGE_GIFT_1);
    settle();
    EXPECT_EQ(get<ui::GAlert>().vars().message, LocaleManager::getString("system.saveFailed.@text"));
    // The touch closes the alert, so that finding none later means the second failure did not open
    // another.
    TipManager::onStageModalTouch();
    EXPECT_FALSE(ProgressSaver::saveNow());
    settle();
    EXPECT_EQ(find<ui::GAlert>(), nullptr);

    // Two attempts were made, the one at the end of the turn and saveNow(). Both are logged,
    // though the player was told once.
    EXPECT_THAT(log.lines(), Contains(AllOf(StartsWith("F>"), HasSubstr("disk full"))).Times(2));
    // The old level and the old balance, read in one row: neither half of the upgrade got through.
    EXPECT_EQ(onDisk("elevatorLevel || ' ' || value", "mineInfo, store WHERE key = 'goldValue'"), "1 1000");
    EXPECT_EQ(onDisk("count(*)", "manager"), "0");
    EXPECT_EQ(world().nextManagerId(), 2);
    EXPECT_TRUE(ShopModelLocator::gifts().chargeGift1Received);

    // With the fault gone nothing is bought again; what the failed saves left pending must go out
    // with the next one.
    Database(SaveFile::path()).execute("DROP TRIGGER fault");
    world().synchronizationData();
    crashAfterThisTurn();
    EXPECT_EQ(world().elevatorLevel, 2);
    EXPECT_EQ(world().getManagerData(1).value().managerName, "Ada");
    EXPECT_EQ(ItemModelLocator::instance().countOf(test::timedBoost2), 1);
    EXPECT_TRUE(ShopModelLocator::gifts().chargeGift1Received);
}

/// A save of a mine, a manager and a boost that was bought and used at once, which leaves none held, and a
/// process that has not read it yet and has no tables.
class UnreadSaveTest : public SaveTest {
protected:
    // The frames write the save before the process ends. The qualified call picks StageTest's
    // restart, after which the tables are not installed, so a test can choose when they arrive.
    void SetUp() override {
        SaveTest::SetUp();
        playWithCash(1000);
        world().updataManagerData({.managerId = 1, .costValue = 100});
        ShopModelLocator::userItem(test::timedBoost2, false);
        frames();
        StageTest::restartProcess();
    }

    [[nodiscard]] std::filesystem::path file() const { return storage() / SaveFile::fileName; }

    /// The save, and the log of commits beside it.
    [[nodiscard]] std::array<std::string, 2> saveFiles() const {
        // A commit in SQLite's write-ahead mode goes to the log and may leave the main file
        // untouched, so both are needed to tell that nothing was written. The path is copied first
        // because concat() changes it in place.
        return {contentOf(file()), contentOf(std::filesystem::path(file()).concat("-wal"))};
    }

    /// Each file of the storage folder, and what it holds. The log's index is only named: every reader of the
    /// log makes it again.
    [[nodiscard]] std::map<std::string, std::string> folder() const {
        // A map sorts the names, so two listings compare equal whatever order the directory gives.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(storage())) {
            const std::string name = entry.path().filename().string();
            files[name] = name.ends_with("-shm") ? "" : contentOf(entry.path());
        }
        return files;
    }

    /// What a start may write before the tables are there: the wallet, another store, and going to the
    /// background and coming back.
    static void commitBeforeTheTables() {
        SystemManager::initialize();
        wallet().credit(Currency::Money, 5);
        platform::StoreData sound;
        sound.setText("music", "off");
        platform::KeyValueStores::instance().write("soundconfig", sound);
        // Going to the background saves at once in a running game, and the end of the turn takes a
        // scheduled save. Both ways are tried here while the save has not been judged.
        Device::instance().deactivate();
        Device::instance().activate();
        loop().turn();
    }

    /// As the start does when they arrive.
    static void installTables() {
        // The tables have to be there first, as checkMines() counts the shafts against them and
        // throws a StartError when there are too many.
        config::MetadataManager::instance().install(test::smallTables());
        SQLlite::instance().checkMines();
    }
};

/// Where the damage lies: in the log, as a crash leaves it; folded into the file, as an exit leaves it; or in
/// a file that keeps a rollback journal, as SQLite makes one unless it is told otherwise.
enum class Damaged { InTheLog, InTheFile, WithAJournal };

// The parameter joins a pair with the form of the damage. The pair holds the SQL that does the
// harm, or null for a file that is no database, and a piece of the reason that the error must
// give.
class DamagedSaveTest : public UnreadSaveTest,
                        public WithParamInterface<std::tuple<std::pair<const char*, const char*>, Damaged>> {
protected:
    void damage(const std::string& edit, Damaged form) const {
        Database database(file());
        switch (form) {
        case Damaged::InTheLog:
            database.execute(edit);
            break;
        case Damaged::InTheFile:
            database.transaction([&] { database.execute(edit); });
            break;
        case Damaged::WithAJournal:
            // Must run before the edit: leaving the write-ahead mode folds the log into the file
            // and removes it, so the edit then goes through a rollback journal.
            database.execute("PRAGMA journal_mode = DELETE");
            database.execute(edit);
            break;
        }
    }

    [[nodiscard]] static std::vector<std::string> namesOf(const std::map<std::string, std::string>& files) {
        const auto names = std::views::keys(files);
        return {names.begin(), names.end()};
    }
};

TEST_P(DamagedSaveTest, EndsTheStartAndIsLeftAsItIs) {
    // With a null edit the form plays no part, and the main file is overwritten with 4096 letters.
    const auto [damageAndReason, form] = GetParam();
    const auto [edit, reason] = damageAndReason;
    if (edit)
        damage(edit, form);
    else
        writeScratch(file(), std::string(4096, 'x'));
    // The shafts are counted only against tables.
    config::MetadataManager::instance().install(test::smallTables());
    // Taken after the damage, so the comparisons measure what the game itself does to the files.
    const auto before = saveFiles();
    const auto found = folder();

    // Asking for the wallet is what first reads the save. The error must name the file as well as
    // the reason.
    EXPECT_THAT([] { wallet(); },
                ThrowsMessage<platform::StartError>(AllOf(HasSubstr(file().string()), HasSubstr(reason))));
    // A refused save must stay closed to commits too, or the state of a fresh game would be
    // written over what may still be rescued.
    EXPECT_FALSE(SaveFile::instance().commit());
    EXPECT_TRUE(saveFiles() == before) << "The damaged save has been written to";
    // SQLite folds the log in and deletes it when the last connection closes, so the folder is
    // compared once more after the process has ended.
    StageTest::restartProcess();
    // Reading it must neither leave a log or an index beside it nor take away those that were there.
    const auto left = folder();
    EXPECT_THAT(namesOf(left), ElementsAreArray(namesOf(found)));
    EXPECT_TRUE(left == found) << "The damaged save has been changed";
}

// 25 kinds of damage in three forms make 75 tests, named by their index. The form changes fastest:
// index 7 is kind 2, the levels '1,x', in form 1, folded into the file. The updates rely on the
// rows that SetUp left, such as the manager and item 1001; on an empty table they would change
// nothing. In lists of three shafts the negative amount stands first, in the middle and last, and
// item 424242 is checked although SetUp never made it.
INSTANTIATE_TEST_SUITE_P(
    , DamagedSaveTest,
    Combine(Values(std::pair<const char*, const char*>(nullptr, "not a database"),
                   std::pair("UPDATE mineInfo SET idleCashIps = '1.2.3'", "idleCashIps"),
                   std::pair("UPDATE mineInfo SET ruvidLevels = '1,x'", "ruvidLevels"),
                   std::pair("UPDATE mineInfo SET haulerLevel = 99999", "impossible levels"),
                   std::pair("UPDATE mineInfo SET ruvidLevels = "
                             "'1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1'",
                             "more shafts"),
                   std::pair("UPDATE store SET value = '-5' WHERE key = 'moneyValue'", "moneyValue"),
                   std::pair("UPDATE manager SET costValue = 'free'", "costValue"),
                   std::pair("UPDATE store SET value = 'NaN' WHERE key = 'goldValue'", "goldValue"),
                   // No amount anywhere is below zero.
                   std::pair("UPDATE store SET value = '-0.5' WHERE key = 'goldValue'", "goldValue"),
                   std::pair("UPDATE mineInfo SET storageVaule = '-1'", "negative storageVaule"),
                   std::pair("UPDATE mineInfo SET elevatorStorageVaule = '-2.000E+21'",
                             "negative elevatorStorageVaule"),
                   std::pair("UPDATE mineInfo SET ruvidLevels = '1,1,1', ruvidStorageVaules = '-1,0,0'",
                             "ruvidStorageVaules"),
                   std::pair("UPDATE mineInfo SET ruvidLevels = '1,1,1', ruvidStorageVaules = '5,-1E-3,7'",
                             "ruvidStorageVaules"),
                   std::pair("UPDATE mineInfo SET ruvidLevels = '1,1,1', ruvidStorageVaules = '0,0,-4.5E+7'",
                             "ruvidStorageVaules"),
                   std::pair("UPDATE mineInfo SET notCollectedIdleCash = '-7'",
                             "negative notCollectedIdleCash"),
                   std::pair("UPDATE mineInfo SET idleCashIps = '-0.25'", "negative idleCashIps"),
                   std::pair("UPDATE mineInfo SET activeCashIps = '-2.5'", "negative activeCashIps"),
                   std::pair("UPDATE manager SET costValue = '-100'", "negative costValue"),
                   // Nor any count, nor any length of time.
                   std::pair("UPDATE mineInfo SET mineBuyTimes = -1", "negative mineBuyTimes"),
                   std::pair("UPDATE mineInfo SET elevatorBuyTimes = -2", "negative elevatorBuyTimes"),
                   std::pair("UPDATE mineInfo SET haulerBuyTimes = -3", "negative haulerBuyTimes"),
                   std::pair("UPDATE mineInfo SET adLeftTimeSeconds = -60", "negative adLeftTimeSeconds"),
                   std::pair("UPDATE item SET count = -3", "Item 1001 has a negative count"),
                   std::pair("INSERT INTO item (templateID, startUseTime, totalTime, isActive, count) "
                             "VALUES (424242, 0, 0, 0, -1)",
                             "Item 424242 has a negative count"),
                   std::pair("UPDATE item SET totalTime = -600", "Item 1001 has a negative totalTime")),
            Values(Damaged::InTheLog, Damaged::InTheFile, Damaged::WithAJournal)),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(UnreadSaveTest, IsNotWrittenToBeforeTheTablesRefuseIt) {
    // The list is well formed and its levels are possible, so nothing but the tables can tell that
    // 31 shafts are too many. Until then the save looks fine, which is when an early commit would
    // overwrite it.
    Database(file()).execute(
        "UPDATE mineInfo SET ruvidLevels = '1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,"
        "1,1,1,1,1,1'");
    const auto before = saveFiles();

    commitBeforeTheTables();
    EXPECT_TRUE(saveFiles() == before) << "A commit came before the judgement";
    EXPECT_THAT(installTables, ThrowsMessage<platform::StartError>(HasSubstr("more shafts")));
    // A further turn and a direct commit follow the refusal, since the requests made earlier are
    // still waiting and must not slip out now.
    loop().turn();
    EXPECT_FALSE(SaveFile::instance().commit());
    EXPECT_TRUE(saveFiles() == before) << "The damaged save has been written to";
    StageTest::restartProcess();
    EXPECT_TRUE(contentOf(file()) == before[0]);
}

// The counterpart with a sound save: holding the commits back must not lose them. Money, the sound
// setting and what the save held before all have to be there after the crash.
TEST_F(UnreadSaveTest, TakesWhatWasAskedBeforeTheTablesOnceTheyFindItSound) {
    const auto before = saveFiles();

    commitBeforeTheTables();
    EXPECT_TRUE(saveFiles() == before) << "A commit came before the judgement";
    installTables();
    crashAfterThisTurn();
    EXPECT_EQ(*wallet().moneyValue, 5);
    EXPECT_EQ(*wallet().goldValue, 1000);
    EXPECT_EQ(platform::KeyValueStores::instance().read("soundconfig").text("music"), "off");
    EXPECT_EQ(world().getManagerData(1).value().costValue, 100);
    // The boost was used at once, so its row remains with a count of 0.
    EXPECT_THAT(SQLlite::instance().loadItemsFromDB(), ElementsAre(Field(&ItemVO::count, 0)));
}

TEST_F(UnreadSaveTest, ASoundSaveKeepsItsLogWhileItIsPlayedAndFoldsItInOnExit) {
    installTables();
    wallet().credit(Currency::Money, 5);
    ASSERT_TRUE(SaveFile::instance().commit());
    EXPECT_THAT(folder(), Contains(testing::Key(std::string(SaveFile::fileName) + "-wal")));
    // The first restart closes the last connection, at which SQLite folds the log in and deletes
    // it with its index. The balance below is then read from the single file.
    StageTest::restartProcess();
    EXPECT_THAT(folder(), ElementsAre(testing::Key(SaveFile::fileName)));
    EXPECT_EQ(*wallet().moneyValue, 5);
}

// Setting a value past the end of a list fills the gap with zeros: manager 5 at index 1 is stored
// as "0,5". Decimals keep their digits, so 1.230E+9 does not lose its last zero. The name holds a
// quote and a comma, which would break careless quoting or splitting.
TEST_F(SaveTest, RecordsKeepTheirStoredFormsAndOneRowAKey) {
    play();
    world().ruvidLevels = {1, 7, 3};
    world().setManagerId(StationId::shaft(1), 5);
    world().setRuvidStorageVaule(2, BigDecimal("1.230E+9"));
    world().mineUnlockTime = 5'000'000'000;
    // The same id is written twice, with a save after each, so the second must replace the row and
    // not add one.
    for (const int nameId : {8, 9}) {
        world().updataManagerData({.managerId = 5,
                                   .managerType = WorkerType::HAULER,
                                   .managerName = "O'Hara, Jr.",
                                   .nameId = nameId,
                                   .soldFlag = 1});
        frames();
    }
    EXPECT_EQ(
        onDisk("printf('%s|%s|%s|%s', ruvidLevels, ruvidManagerId, ruvidAwaitManagerIds, ruvidStorageVaules)",
               "mineInfo"),
        "1,7,3|0,5||0,0,1.230E+9");
    // The tables are joined without a condition, so the count is the product of their rows and is
    // 1 just when each holds a single row.
    EXPECT_EQ(onDisk("count(*)", "mineInfo, manager, continent, gift"), "1");
    EXPECT_EQ(onDisk("group_concat(name)", "pragma_table_info('item')"),
              "id,templateID,startUseTime,totalTime,isActive,count,salary");

    Database(SaveFile::path())
        .execute("UPDATE manager SET costValue = ''; UPDATE mineInfo SET ruvidStorageVaules = '5,,7';"
                 "UPDATE store SET value = '' WHERE key = 'moneyValue'");
    restartProcess();
    play();
    // An empty entry is skipped and not read as zero, so the 7 moves up to the second place.
    EXPECT_THAT(world().ruvidStorageVaules, ElementsAre(5, 7));
    // Five thousand million does not fit in 32 bits.
    EXPECT_EQ(world().mineUnlockTime, 5'000'000'000);
    // The second write won with name 9. An empty cost reads as 0, and the flag stored as 1 also
    // comes back as 0.
    EXPECT_THAT(world().getManagerData(5).value(),
                FieldsAre(5, 0, WorkerType::HAULER, "O'Hara, Jr.", 0, 0, 9, 0, 0));
    EXPECT_FALSE(world().getManagerData(0));

    // The deletion too has to reach the disk, or the manager would return after the crash.
    SQLlite::instance().delManagerTable();
    crashAfterThisTurn();
    EXPECT_EQ(world().getManagerNum(), 0);
}

} // namespace
} // namespace ruvid::model
