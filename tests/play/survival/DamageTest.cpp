/*
 * Harms what the game depends on, be it the save's files, its own media or the wall clock, then
 * plays and checks what became of the player's progress. The tests of the save photograph its
 * files before the start and compare them after a refusal, which must name the damage and leave
 * every byte alone. The tests of media instead compare the holdings that the save contains, since
 * there the game may write to it. A refusal travels as a StartError, which tryToPlay() turns into
 * text, so that a test can go either way on it. Process restarts separate the steps, because a
 * process holds only one save.
 */
#include "config/GameConfig.hpp"
#include "config/tables/MetadataManager.hpp"
#include "config/tables/RuvidMetadataManager.hpp"
#include "mine/stations/ManagerItem.hpp"
#include "model/save/SQLlite.hpp"
#include "platform/core/StartError.hpp"
#include "platform/device/Device.hpp"
#include "platform/files/Files.hpp"
#include "platform/storage/SaveFile.hpp"
#include "play/survival/BuyingTest.hpp"
#include "play/world/MapTest.hpp"
#include "ui/controls/GIcon.hpp"
#include "ui/resources/ResourcePath.hpp"

#include <fmt/chrono.h>

#include <set>

namespace ruvid::test {
namespace {

namespace fs = std::filesystem;
using platform::SaveFile;
using testing::HasSubstr;

// The page damage below works in this unit, which is also SQLite's default page size.
constexpr std::size_t pageSize = 4096;

// Makes these helpers public, so that JumpingClock, which descends from BuyingTest and not from
// MapTest, can call them.
struct Map : MapTest {
    using MapTest::collectTab, MapTest::openMap, MapTest::togglePanel;
};

class DamageTest : public BuyingTest {
protected:
    /// Starts the game and looks into its menus and at the map, and with `draws` at what they show. Gives the
    /// complaint if it refuses to go on.
    std::optional<std::string> tryToPlay(bool draws = false) {
        // Only a StartError counts as a refusal. Any other exception escapes to the test and fails
        // it.
        try {
            start();
            if (draws)
                static_cast<void>(capture());
            expectWayBackToTheMine();
            for (const char* menu : {"goldshopBtn", "shopBtn", "signBtn", "summarizeBtn", "worldBtn"})
                visit(menu, draws);
            // No complaint means only that no StartError came. Expectations that failed on the way
            // are recorded in the test, not returned.
            return std::nullopt;
        } catch (const platform::StartError& complaint) {
            return complaint.what();
        }
    }

    static void visit(std::string_view menu, bool draws = false) {
        SCOPED_TRACE(menu);
        // A menu whose button is not on the screen is passed over without a failure. After a first
        // failure the remaining menus are skipped too, so that one cause is not reported many
        // times.
        if (HasFailure() || !find(menu))
            return;
        tap(menu);
        advance(1s);
        if (draws)
            static_cast<void>(capture());
        expectWayBackToTheMine();
    }

    static void overwrite(const fs::path& file, std::string_view content) {
        platform::writeFile(file, asBytes(content));
    }
};

class DamagedSave : public DamageTest {
protected:
    struct Damage {
        const char* name;
        /// Whether it can leave a sound file that says something else, which nothing could tell from the
        /// truth.
        bool mayPassUnseen;
        // Changes the content in memory only; the test writes the result back.
        void (*inflict)(std::string& content, Dice& dice);
    };

    // A cut keeps at least 2 bytes, as emptying is a case of its own, and favours short remains:
    // of 40960 bytes, half of the cuts leave fewer than about 286.
    static constexpr Damage damages[]{
        {"cut short", false,
         [](std::string& content, Dice& dice) { content.resize(dice.magnitude(2, content.size())); }},
        {"emptied", false, [](std::string& content, Dice&) { content.clear(); }},
        {"a page zeroed", false,
         [](std::string& content, Dice& dice) {
             // Only whole pages are chosen, and the length stays the same: of 10000 bytes, page 0
             // or page 1 is zeroed and the last 1808 bytes are never touched. The content must
             // hold at least one whole page, or below() has no range to draw from.
             content.replace(dice.below(content.size() / pageSize) * pageSize, pageSize, pageSize, '\0');
         }},
        {"bytes changed", true,
         [](std::string& content, Dice& dice) {
             // Most of the file is padding.
             for (int left = 1 + dice.below(4); left > 0;)
                 if (char& byte = content[dice.below(content.size())]; byte != 0 && left--)
                     byte = static_cast<char>(dice.below(256));
         }},
    };

    /// The save's file, and the log that a crash leaves beside it.
    [[nodiscard]] std::array<std::string, 2> saveFiles() const {
        // Both are compared because SQLite may write a commit to the log alone, and folding the
        // log into the file would change the file.
        return {contentOf(file()), contentOf(file().concat("-wal"))};
    }

    [[nodiscard]] fs::path file() const { return storage() / SaveFile::fileName; }
};

TEST_F(DamagedSave, IsNamedAndLeftAsItIsOrElsePlaysOn) {
    allowMissing(""); // A changed byte may name a row that the tables lack.
    start({.cash = 5000, .superCash = 70, .mines = 2, .shafts = 3, .managed = true});
    // The state one step before the boost. It is what remains if damage to the log costs the last
    // commits.
    const std::string goodsBefore = Holdings::live().goods;
    useBoost(1103);
    frames();
    const std::string goods = Holdings::live().goods;
    // Has to be copied while the game still runs. The restart on the next line ends it in an
    // orderly way, after which there is no log to damage.
    const fs::path afterCrash = copyOfStorage("afterCrash");
    restartProcess();
    const fs::path afterExit = copyOfStorage("afterExit");

    // Only a crash leaves a log, and each of its commits can be told from the next only by its checksum: a
    // damaged log is what a crash in the middle of writing it leaves, and shows an older save.
    for (int round = 0; round < length(12) && !HasFailure(); ++round) {
        const Damage& damage = damages[round % std::size(damages)];
        // Each pass goes through all four damages: rounds 0 to 3 harm the file after an exit, 4 to
        // 7 the file after a crash, 8 to 11 the log after a crash. Round 12 would start over.
        const auto pass = round / std::size(damages) % 3;
        const bool hasCrashed = pass > 0;
        const bool isLogDamaged = pass == 2;
        const fs::path target = isLogDamaged ? fs::path(file()).concat("-wal") : file();
        SCOPED_TRACE(fmt::format("Round {}: {} {}, after {}", round, isLogDamaged ? "log" : "file",
                                 damage.name, hasCrashed ? "a crash" : "an exit"));
        restoreStorage(hasCrashed ? afterCrash : afterExit);
        std::string content = contentOf(target);
        damage.inflict(content, dice);
        overwrite(target, content);
        // Photographed with the damage in place, since a refusal has to preserve the damaged
        // files, not the sound ones.
        const auto damaged = saveFiles();
        const std::string kind = fmt::format("{}{}", isLogDamaged ? "log " : "", damage.name);

        if (const auto complaint = tryToPlay()) {
            // The process ends before the files are compared, so that a write on the way out is
            // noticed too.
            restartProcess();
            EXPECT_THAT(*complaint, HasSubstr(file().string()));
            EXPECT_TRUE(saveFiles() == damaged) << "The damaged save has been written to";
            tally(fmt::format("{}: refused", kind));
        } else if (content.empty() && !hasCrashed) {
            // SQLite takes an empty file for a new database, so without a log this looks just like
            // a first start. After a crash the log still stands beside the emptied file, and the
            // branches below judge the round.
            tally("nothing left: a new game");
        } else if (isLogDamaged) {
            const std::string found = Holdings::live().goods;
            // Losing the end of the log is allowed, but only back to a state that really existed.
            EXPECT_THAT(found, testing::AnyOf(goods, goodsBefore)) << "The log has made up a save";
            tally(fmt::format("{}: {}", kind, found == goods ? "played on" : "played on an older save"));
        } else {
            // The goods are compared as text. Only changed bytes may alter them without a
            // complaint; a cut, emptied or zeroed file has to be refused or read in full.
            const bool isIntact = Holdings::live().goods == goods;
            EXPECT_TRUE(isIntact || damage.mayPassUnseen)
                << "Progress is lost in silence: " << Holdings::live();
            tally(fmt::format("{}: {}", kind, isIntact ? "played on" : "played on, altered"));
        }
    }
}

/// One more shaft than the tables have, which only they can tell.
void addShaftBeyondTheTables(GameWorldModelLocator& world) {
    // Counts up to the first number without a shaft. If the tables have shafts 1 to 30, the loop
    // stops at 31, and the save gets 31 levels of 1 each.
    int shafts = 1;
    while (config::RuvidMetadataManager::instance().getMineShaft(world.curContinentId, shafts))
        ++shafts;
    world.ruvidLevels.assign(shafts, 1);
}

TEST_F(DamagedSave, WithMoreShaftsThanTheMineHasIsNamedBeforeTheMineIsBuilt) {
    PreparedSave{.edit = &addShaftBeyondTheTables}.write();
    restartProcess();
    const auto found = saveFiles();

    const auto complaint = tryToPlay();
    // Comes before the assertion, which would leave the test at once if there were no complaint.
    restartProcess();
    ASSERT_TRUE(complaint);
    EXPECT_THAT(*complaint, testing::AllOf(HasSubstr(file().string()), HasSubstr("more shafts")));
    EXPECT_TRUE(saveFiles() == found) << "The damaged save has been written to";
}

TEST_F(DamagedSave, WithANegativeAmountAnywhereIsNamedAndLeftAsItIs) {
    using Edit = void (*)(GameWorldModelLocator&);
    // The text is what the complaint has to contain, and the function puts the negative amount
    // into an otherwise sound save. The shafts' storage is tried at index 0 and at index 2, the
    // first and last of three, so a check of the first alone would not pass.
    const std::pair<const char*, Edit> amounts[]{
        {"goldValue", [](GameWorldModelLocator&) { setCash(-1); }},
        {"storageVaule", [](GameWorldModelLocator& world) { world.storageVaule = -1; }},
        {"elevatorStorageVaule",
         [](GameWorldModelLocator& world) {
             world.setProperty(&GameWorldModelLocator::elevatorStorageVaule, BigDecimal("-2E+15"));
         }},
        {"ruvidStorageVaules", [](GameWorldModelLocator& world) { world.setRuvidStorageVaule(0, -5); }},
        {"ruvidStorageVaules", [](GameWorldModelLocator& world) { world.setRuvidStorageVaule(2, -5); }},
        {"notCollectedIdleCash", [](GameWorldModelLocator& world) { world.notCollectedIdleCash = -7; }},
        {"negative mineBuyTimes", [](GameWorldModelLocator& world) { world.mineBuyTimes = -1; }},
        {"Item 1103 has a negative count",
         [](GameWorldModelLocator&) {
             // The count of an item is changed through the database and not through the world,
             // unlike the amounts above.
             model::SQLlite::instance().updateItem({.templateID = 1103, .count = -3});
         }},
    };
    for (const auto& [name, edit] : amounts) {
        SCOPED_TRACE(name);
        // Each amount starts from empty storage, or the one before it could be what the complaint
        // is about.
        wipeStorage();
        PreparedSave{.cash = 1000, .shafts = 3, .managed = true, .edit = edit}.write();
        restartProcess();
        const auto found = saveFiles();

        const auto complaint = tryToPlay();
        // Exits as well after the refusal, so that the comparison below covers whatever an exit
        // might save.
        SystemManager::exit();
        restartProcess();
        // Optional() also fails when there is no complaint at all, and the loop still goes on to
        // the next amount.
        EXPECT_THAT(complaint,
                    testing::Optional(testing::AllOf(HasSubstr(file().string()), HasSubstr(name))));
        EXPECT_TRUE(saveFiles() == found) << "The damaged save has been written to";
    }
}

TEST_F(DamagedSave, IsNotWrittenToWhileTheStartAwaitsTheTables) {
    // The sound save is the counterpart: it shows that commits are held back until the save is
    // judged, and not dropped.
    for (const bool isDamaged : {true, false}) {
        SCOPED_TRACE(isDamaged ? "damaged" : "sound");
        wipeStorage();
        void (*edit)(GameWorldModelLocator&) = [](GameWorldModelLocator&) {};
        if (isDamaged)
            edit = &addShaftBeyondTheTables;
        PreparedSave{.cash = 1000, .edit = edit}.write();
        restartProcess();
        const auto found = saveFiles();

        std::optional<std::string> complaint;
        try {
            launch();
            // If the tables were already there, the steps below would no longer fall into the wait
            // that this test is about.
            ASSERT_FALSE(config::MetadataManager::instance().isLoaded());
            // Whatever might be paid in the meantime, and a player who leaves the game at once and comes
            // back.
            setCash(1200);
            platform::Device::instance().deactivate();
            platform::Device::instance().activate();
            EXPECT_TRUE(saveFiles() == found) << "A commit came before the judgement";
            // The tables arrive during this wait, so this is where the damaged save is expected to
            // be refused.
            waitForMine();
        } catch (const platform::StartError& error) {
            complaint = error.what();
        }
        // Ends the process for both cases. The sound save was prepared with 1000, so the 1200
        // expected below can only come from the payment made during the wait.
        restartProcess();
        EXPECT_EQ(complaint.has_value(), isDamaged);
        if (isDamaged)
            EXPECT_TRUE(saveFiles() == found) << "The damaged save has been written to";
        else
            EXPECT_EQ(cash(), 1200) << "What was asked before the judgement is lost";
    }
}

class DamagedMedia : public DamageTest {
protected:
    /// The files of an English game. One of each kind comes first, so that even a short run has variety.
    std::vector<fs::path> mediaFiles() {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(ownMedia()))
            if (entry.is_regular_file() && entry.path().string().find("/zh_") == std::string::npos)
                files.push_back(entry);
        // A directory is listed in no particular order. Sorting first lets the same seed give the
        // same files again.
        std::ranges::sort(files);
        // Asking for as many as there are drops none and only shuffles.
        files = dice.sample(files, files.size());

        // insert() reports true only for an extension not met before. From a.png, b.png, c.atf the
        // result is a.png, c.atf, b.png.
        std::set<fs::path> kinds;
        std::vector<fs::path> firsts, others;
        for (const fs::path& file : files)
            (kinds.insert(file.extension()).second ? firsts : others).push_back(file);
        firsts.insert(firsts.end(), others.begin(), others.end());
        return firsts;
    }

    /// Draws a picture that is loaded only where it is shown, which may be far from the first screens.
    void showAlone(const fs::path& file) {
        // A file outside the textures gives a path that starts with "..", and so is left out along
        // with textures outside "image". The test for an empty path comes first because its
        // begin() must not be read.
        const fs::path part = file.lexically_relative(ownMedia() / "shared/textures");
        if (part.empty() || *part.begin() != "image")
            return;
        // The game asks for pictures by this address rather than by their place on disk:
        // "image/a/b.png" gets the language, quality and platform folders in front.
        const std::string address =
            fmt::format("media/{}/{}/{}/{}", config::GameConfig::instance().language,
                        ResourcePath::qualityFolder(), ResourcePath::platformFolder(), part.generic_string());
        auto& icon = stage().add<GIcon>(ImageSource(address));
        settle();
        static_cast<void>(capture());
        icon.removeFromParent();
    }
};

TEST_F(DamagedMedia, AFileIsNamedOrDoneWithoutAndTheSaveIsUnharmed) {
    allowMissing("");
    const std::vector<fs::path> files = mediaFiles();
    PreparedSave{.cash = 5000, .superCash = 70, .mines = 2, .shafts = 3}.write();
    const Holdings holdings = Holdings::live();
    restartProcess();

    for (int round = 0; round < length(3); ++round) {
        const fs::path& file = files[round % files.size()];
        const std::string content = contentOf(file);
        // Missing and cut short alternate, and adding the number of completed passes swaps them on
        // each new pass. With 4 files, file 0 is missing in round 0 and cut short in round 4,
        // where the parity of the round alone would repeat itself.
        const bool isMissing = (round % files.size() + round / files.size()) % 2 == 0;
        SCOPED_TRACE(fmt::format("{} {}", file.string(), isMissing ? "is missing" : "is cut short"));
        fs::remove(file);
        // A cut always takes at least a tenth: of 1000 bytes, between 0 and 899 are left.
        if (!isMissing)
            overwrite(file, content.substr(0, dice.below(content.size() * 9 / 10)));

        // Pictures and fonts are decoded only as they are drawn, which is slow.
        const bool isDrawn = file.parent_path().filename() == "fonts" || file.extension() == ".atf" ||
                             file.extension() == ".png";
        const auto complaint = tryToPlay(isDrawn);
        if (complaint) {
            EXPECT_THAT(*complaint, HasSubstr(file.filename().string()));
        } else {
            showAlone(file);
            // A game that played on exits in the ordinary way, so the check of the holdings covers
            // that exit's save too.
            platform::Device::instance().requestExit();
        }
        tally(fmt::format("{}: {}", file.extension().string(), complaint ? "named" : "done without"));

        // The game ends before its file is put back, and the file is back before any assertion can
        // leave the test.
        restartProcess();
        overwrite(file, content);
        ASSERT_EQ(Holdings::savedIn(storage()), holdings);
        ASSERT_FALSE(HasFailure());
        // Reading the holdings has used up this process's one save, so the next round needs a new
        // process.
        restartProcess();
    }
}

TEST_F(DamagedMedia, AMapWithoutItsPicturesEndsTheGameSavedInsteadOfTrappingThePlayer) {
    allowMissing("");
    fs::remove(ownMedia() / "shared/textures/texture/world/world.atf");
    start({});
    // Credited without an immediate save, so that the amount reaches the disk only if the failing
    // game saves as it ends.
    LoginModelLocator::instance().credit(Currency::Gold, 200, Saved::Later);
    const auto openMap = [&] {
        tap("worldBtn");
        advance(1s);
    };
    EXPECT_THAT(openMap, testing::ThrowsMessage<platform::StartError>(HasSubstr("world.atf")));

    // A crash gives no further chance to save, so the 200 must have been written by the time the
    // error was thrown.
    crashAndRestart();
    EXPECT_EQ(cash(), 200);
}

class JumpingClock : public DamageTest {
protected:
    /// From a second to seventy years either way, but not to before 1970: no device's clock goes there.
    std::chrono::seconds anyJump() {
        // One jump in four may reach 2.2e9 seconds, about 70 years; the others stay below 1e6,
        // about eleven and a half days.
        const std::chrono::seconds jump{std::llround(dice.magnitude(1, dice.oneIn(4) ? 2.2e9 : 1e6))};
        const auto sinceEpoch = std::chrono::floor<std::chrono::seconds>(clock().wall().time_since_epoch());
        // With the clock at 1.7e9 seconds since 1970, a jump back of 2e9 is shortened to 1.7e9.
        return dice.oneIn(2) ? jump : -std::min(jump, sinceEpoch);
    }

    /// Whatever runs on the wall clock: skills, the ad boost, a boost of the shop and a shaft's count-down.
    static void startTimedThings() {
        const PersistentTime now = StringUtils::getUtcTimes();
        world().setAdBoost(world().curMinefiedld, now, 3600);
        // The count-down has ten minutes left and the ad boost an hour, so jumps of different
        // sizes end neither, one or both.
        world().mineUnlockTime = now + 600;
        useBoost(1103);
        expectWayBackToTheMine();
        if (find<GButton>({}, &get<mine::ManagerItem>({}, &view(elevator))))
            tapSkill(elevator);
    }

    /// The other mine's earnings, for as long as the clock says that it has been left.
    static void collectOnTheMap() {
        Map::openMap();
        Map::togglePanel(Map::collectTab);
        tapText("Collect X2");
        advance(1s);
        expectWayBackToTheMine();
    }

    /// The bag comes last, and boosts do run out.
    static std::string lastingGoods() {
        const std::string goods = Holdings::live().goods;
        // If the text has no "item", find() gives npos and the whole of it is kept.
        return goods.substr(0, goods.find("item"));
    }
};

TEST_F(JumpingClock, TakesNothingAwayAndLeavesTheGameWorking) {
    start({.cash = 5000, .superCash = 70, .mines = 2, .shafts = 4, .managed = true});
    for (int round = 0; round < length(3) && !HasFailure(); ++round) {
        startTimedThings();
        // Taken after the timed things have started, so that whatever starting them changes is not
        // blamed on the jump.
        const Holdings before = Holdings::live();
        const std::string goods = lastingGoods();

        const std::chrono::seconds jump = anyJump();
        const bool isWhileAway = dice.oneIn(3);
        SCOPED_TRACE(fmt::format("Round {}: by {} while {}", round, jump, isWhileAway ? "away" : "playing"));
        // The clock jumps either between two runs of the game or under a running one.
        isWhileAway ? restart(jump) : clock().shiftWall(jump);
        tally(jump > 0s ? "forward" : "back");

        expectWayBackToTheMine();
        for (const char* menu : {"shopBtn", "promoteBtn", "summarizeBtn", "worldBtn"})
            visit(menu);
        collectOnTheMap();
        // Checked after collecting, so that a wrong payout for the time away shows as well. Cash
        // may have grown, since managed mines earn, but super cash has to be exactly the same.
        EXPECT_EQ(lastingGoods(), goods);
        EXPECT_GE(cash().toNumber(), before.cash);
        EXPECT_EQ(superCash().toNumber(), before.superCash);
    }
}

} // namespace
} // namespace ruvid::test
