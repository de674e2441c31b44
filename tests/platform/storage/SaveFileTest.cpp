/*
 * Checks what reaches the save file, what survives a restart and what happens when the file cannot
 * be read or written. Writes through the stores stay pending until a commit, which a turn of the
 * loop or a direct call to commit brings about. The stores show pending values at once, while a
 * second database connection sees only committed ones, and the tests compare the two views.
 * restartProcess then shows what a new start makes of the files.
 */
#include "platform/storage/SaveFile.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/core/StartError.hpp"
#include "platform/fixtures/DeviceTest.hpp"
#include "platform/storage/CredentialStore.hpp"
#include "platform/storage/KeyValueStores.hpp"

#include <sys/stat.h>

namespace ruvid::test {
namespace {

namespace fs = std::filesystem;
using namespace platform;
using namespace testing;

class SaveFileTest : public DeviceTest {
protected:
    static SaveFile& save() { return SaveFile::instance(); }
    static KeyValueStores& stores() { return KeyValueStores::instance(); }

    static void setCash(const std::string& cash) {
        StoreData wallet;
        wallet.setText("cash", cash);
        stores().write("wallet", wallet);
    }

    static std::optional<std::string> cash() { return stores().read("wallet").text("cash"); }

    /// What a power cut would leave, seen through a connection of its own.
    static std::string onDisk(const std::string& column, const std::string& table) {
        Database database(SaveFile::path());
        // Both names are pasted into the SQL, so an expression such as count(*) works as a column.
        // Only the first row counts, and a table without rows gives an empty string.
        Statement rows = database.prepare("SELECT " + column + " FROM " + table);
        return rows.step() ? rows.text(column) : "";
    }
};

TEST_F(SaveFileTest, StoresKeepTheirKindsOfValueOverARestart) {
    StoreData data;
    data.setText("gone", "soon");
    stores().write("it's", data);
    // This turn commits the key, so that its removal below has to reach a file that already holds
    // it.
    loop().turn();

    data.remove("gone");
    data.setFlag("flag", false);
    data.setNumber("whole", 1);
    data.setNumber("fraction", 0.1);
    data.setText("digits", "007");
    // The length must be given: the character takes three bytes in UTF-8, then come a zero byte
    // and a quote, five in all. Without it the string would end before the zero.
    data.setText("odd'key", std::string("矿\0'", 5));
    stores().write("it's", data);
    loop().turn();

    restartProcess();
    EXPECT_EQ(stores().read("it's"), data);
    // The number 1 must not come back as a flag.
    EXPECT_EQ(stores().read("it's").flag("whole"), std::nullopt);
    EXPECT_TRUE(stores().read("another").empty());
}

TEST_F(SaveFileTest, ATurnHasOneCommitThatHoldsWhatWasCollected) {
    int commits = 0;
    // This write happens during the commit itself. It must be part of that same commit and must
    // not cause a second one, or the count below would be 2.
    save().collecting.connect([] { setCash("collected"); });
    save().committed.connect([&] { ++commits; });
    save().requestCommit();
    save().requestCommit();
    EXPECT_EQ(commits, 0);

    advance(1s);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(onDisk("value", "store"), "collected");
}

TEST_F(SaveFileTest, AFailedCommitWritesNothingAndLosesNothing) {
    int level = 1;
    bool diskFull = false;
    setCash("100");
    // The level is replaced before the statement that fails, so level 1 stays on disk only if the
    // whole commit is rolled back, this listener's rows included.
    save().writing.connect([&](Database& database) {
        database.execute("CREATE TABLE IF NOT EXISTS mine (id INTEGER PRIMARY KEY, level)");
        database.prepare("REPLACE INTO mine VALUES (1, :level)").bind("level", level).run();
        // SQLite does not lower the page limit below the present size of the database, so the
        // limit becomes that size, and a blob of 100,000 bytes no longer fits.
        if (diskFull)
            database.execute("PRAGMA max_page_count = 1; INSERT INTO mine VALUES (2, zeroblob(100000))");
    });
    ASSERT_TRUE(save().commit());

    std::string failure;
    save().commitFailed.connect([&](std::string_view reason) { failure = reason; });
    diskFull = true;
    level = 2;
    setCash("40");
    loop().turn();
    EXPECT_THAT(failure, HasSubstr("full"));
    EXPECT_EQ(onDisk("value", "store"), "100");
    EXPECT_EQ(onDisk("level", "mine"), "1");
    EXPECT_EQ(cash(), "40");

    diskFull = false;
    // Nothing is set again before this second attempt, so the 40 must still be pending from the
    // commit that failed.
    EXPECT_TRUE(save().commit());
    EXPECT_EQ(onDisk("value", "store"), "40");
    EXPECT_EQ(onDisk("level", "mine"), "2");
}

TEST_F(SaveFileTest, ADamagedFileEndsTheStartAndStaysAsItIs) {
    // The long value spreads the data over several pages, which leaves something to damage beyond
    // the first 4096 bytes.
    setCash(std::string(20'000, '9'));
    loop().turn();
    restartProcess();
    const std::string whole = contentOf(SaveFile::path());
    // The start of the file, with SQLite's header, stays intact here, so the damage shows only
    // when later pages are read.
    const std::string scribbled = whole.substr(0, 4096) + std::string(whole.size() - 4096, '\xFF');

    for (const std::string& damaged : {std::string(200, 'x'), whole.substr(0, whole.size() / 2), scribbled}) {
        restartProcess();
        writeScratch(SaveFile::path(), damaged);
        EXPECT_THAT([] { cash(); }, ThrowsMessage<StartError>(HasSubstr("mineNewDBB42")));
        EXPECT_FALSE(save().commit());
        // Restarting before the comparison also catches a write made while the save is being
        // closed.
        restartProcess();
        EXPECT_TRUE(contentOf(SaveFile::path()) == damaged);
    }
}

TEST_F(SaveFileTest, TheLogThatACrashLeftBesideADamagedFileStaysToo) {
    const fs::path file = SaveFile::path();
    const fs::path log = file.string() + "-wal";
    setCash("100");
    loop().turn();
    const std::string whole = contentOf(file);
    // Copied while the save is still open, since SQLite normally folds the log into the file and
    // deletes it when the last connection closes.
    const std::string logged = contentOf(log);

    for (const std::string& left : {whole, std::string()}) {
        restartProcess();
        writeScratch(file, left);
        writeScratch(log, logged);
        // File and log fit together in the first round, so there it is the reader's own exception
        // that ends the start. Even then the log may not be folded into the file.
        EXPECT_THROW(save().read([](Database&) { throw std::invalid_argument("not an amount"); }),
                     StartError);
        restartProcess();
        EXPECT_TRUE(contentOf(file) == left);
        EXPECT_TRUE(contentOf(log) == logged);
    }
}

TEST_F(SaveFileTest, WhatAReaderCannotUnderstandBarsEvenPendingWrites) {
    setCash("100");
    loop().turn();
    // This stays pending, as no turn follows before the reader fails. The turn after the failure
    // must not commit it.
    setCash("0");
    EXPECT_THAT([] { save().read([](Database&) { throw std::invalid_argument("not an amount"); }); },
                ThrowsMessage<StartError>(HasSubstr("not an amount")));
    loop().turn();
    restartProcess();
    EXPECT_EQ(cash(), "100");
}

TEST_F(SaveFileTest, OnlyThePlayerCanReadTheSaveAndItsLogs) {
    // With this mask a file created with the usual mode 0666 gets 0644, which others can read,
    // unless the save narrows it. The mask belongs to the whole process and so has to be put back.
    const mode_t usual = umask(022);
    const ScopeExit restoreMask([&] { umask(usual); });
    const fs::path file = SaveFile::path();
    const fs::path log = file.string() + "-wal";
    const auto readers = [](const fs::path& made) {
        return fs::status(made).permissions() & ~fs::perms::owner_all;
    };

    setCash("100");
    loop().turn();
    for (const fs::path& made : {file, log, fs::path(file.string() + "-shm")})
        EXPECT_EQ(readers(made), fs::perms::none) << made;

    restartProcess();
    writeScratch(log, "");
    fs::permissions(file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    // This read opens the save, and opening it must also narrow files that already exist.
    EXPECT_EQ(cash(), "100");
    for (const fs::path& earlier : {file, log})
        EXPECT_EQ(readers(earlier), fs::perms::none) << earlier;
}

TEST_F(SaveFileTest, APlantedTriggerCallsNothingThatCouldHarm) {
    setCash("100");
    loop().turn();
    restartProcess();
    // This connection is a temporary, closed at the end of the statement, before the save is
    // opened.
    Database(SaveFile::path())
        .execute("CREATE TABLE loot (pointer); CREATE TRIGGER steal AFTER INSERT ON store "
                 "BEGIN INSERT INTO loot SELECT fts5(0); END");

    std::string failure;
    save().commitFailed.connect([&](std::string_view reason) { failure = reason; });
    setCash("200");
    loop().turn();
    // SQLite words its refusal this way when a trigger calls a function that is barred from the
    // schema. The insert into the store then fails, and the commit with it.
    EXPECT_THAT(failure, HasSubstr("unsafe use"));
    EXPECT_EQ(onDisk("count(*)", "loot"), "0");
}

TEST_F(SaveFileTest, CredentialsAreEncryptedPrivateAndMadeOnlyWhenSet) {
    // Storing an empty value succeeds without creating so much as the directory.
    EXPECT_TRUE(CredentialStore::write("password", ""));
    EXPECT_EQ(CredentialStore::read("password"), std::nullopt);
    EXPECT_FALSE(fs::exists(storage()));

    // Used as a path, this name would lead out of the credentials directory.
    ASSERT_TRUE(CredentialStore::write("../password", "hunter2"));
    restartProcess();
    EXPECT_EQ(CredentialStore::read("../password"), "hunter2");
    for (const auto& file : fs::directory_iterator(storage() / "credentials")) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THAT(contentOf(file), Not(HasSubstr("hunter2")));
    }

    int problems = 0;
    Diagnostics::instance().problemReported.connect([&] { ++problems; });
    // With a key of the wrong length the stored value can't be decrypted. The read reports that
    // once and returns nothing instead of throwing.
    writeScratch(storage() / "credentials/key", "short");
    EXPECT_EQ(CredentialStore::read("../password"), std::nullopt);
    EXPECT_EQ(problems, 1);
}

} // namespace
} // namespace ruvid::test
