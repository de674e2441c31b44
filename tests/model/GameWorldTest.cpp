/*
 * Plays the game world through starts, restarts, changes of mine and prestiges, and checks what is
 * kept, earned and reported. The live world holds the values of the mine being shown, while the
 * other mines rest in their records, so many tests check that values move between the two at the
 * right moment. Skipping the clock produces idle income, and ending the process in an orderly way
 * or by a crash shows what had been saved. The last tests read scene files, including ones
 * stretched to the length limit.
 */
#include "framework/events/NResponder.hpp"
#include "model/fixtures/ModelTest.hpp"
#include "model/shop/AdModelLocator.hpp"
#include "model/world/SceneFiles.hpp"
#include "model/world/WorldModelLocator.hpp"
#include "platform/core/StartError.hpp"
#include "platform/files/Directories.hpp"
#include "platform/storage/SaveFile.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/stage/ScaleManager.hpp"

namespace ruvid::model {
namespace {

using namespace testing;
using GameWorldTest = test::ModelTest;

TEST_F(GameWorldTest, AFirstStartOpensTheFirstMineAndALaterOneLoadsIt) {
    std::string events;
    // Called again after the restart, because the listeners added before it are gone with the old
    // process.
    const auto startAndListen = [&] {
        NResponder::add(ApplicationCMD::SELECT_WORLD, [&] { events += "select "; });
        NResponder::add(ApplicationCMD::PLAYER_UPDATE, [&] { events += "update "; });
        enterGame();
    };
    startAndListen();
    EXPECT_THAT(world().continentDic.at(1).openMineInfos, ElementsAre(101));
    EXPECT_EQ(world().prodPropId, 4001);
    EXPECT_EQ(world().lastCollectTimeSeconds, now());
    EXPECT_EQ(world().idleCollectValue, 0);

    // Gives the newly opened mine a turn to be saved before the process ends.
    frames();
    restartProcess();
    startAndListen();
    EXPECT_EQ(events, "update select update ");
}

TEST_F(GameWorldTest, TimeAwayEarnsFromTheThirtyFirstSecondWithoutLimit) {
    // The managed mine earns 0.25 a second. 30 seconds pay nothing, but 31 pay for the whole time:
    // 31 * 0.25 = 7.75. A clock set back counts as no time, not as a negative one.
    for (const auto& [away, earned] :
         {std::pair(30s, 0.0), {31s, 7.75}, {-500s, 0}, {400'000'000s, 100'000'000}}) {
        play();
        manageMine();
        quitAndReturn(away);
        EXPECT_EQ(world().idleCollectValue, earned);
        EXPECT_EQ(world().getPastTime(), earned * 4);
    }
}

TEST_F(GameWorldTest, ACollectionBeforeAnyTimeThatCanBeCountedEarnsForAsLongAsCanBeTold) {
    play();
    manageMine();
    SystemManager::exit();
    // The smallest 64-bit number is written behind the game's back, after the exit has saved and
    // before the next start loads. Subtracting it from the present would overflow, so the time
    // away has to stop at the largest number.
    platform::Database(platform::SaveFile::path())
        .execute("UPDATE mineInfo SET lastCollectTimeSeconds = -9223372036854775808");
    restartProcess();
    enterGame();
    EXPECT_EQ(world().getPastTime(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(world().idleCollectValue, world().idleCashIps * world().getPastTime());
}

TEST_F(GameWorldTest, ChangingMinesKeepsEachAndOffersTheEarningsOfTheOneEntered) {
    play();
    manageMine();
    world().elevatorLevel = 7;
    world().setProperty(&GameWorldModelLocator::elevatorStorageVaule, 40);
    buyMine(102);
    buyMine(103);
    EXPECT_THAT(world().continentDic.at(1).openMineInfos, ElementsAre(101, 102, 103));

    world().enteMinefield(101);
    EXPECT_TRUE(world().haveGetIdleValue);
    // No time has passed since the mine was left, so there is nothing to offer.
    EXPECT_FALSE(WindowManager::currentWindow());

    world().enteMinefield(102);
    // The values set above belong to mine 101 and must not show in the one entered.
    EXPECT_EQ(world().elevatorLevel, 1);
    EXPECT_EQ(*world().elevatorStorageVaule, 0);
    EXPECT_EQ(world().minefieldData.at(101).idleFlag, 1);
    // Clears the windows, so that the dialog found below must come from entering mine 101.
    WindowManager::hideAllWindow();

    clock().skip(100s);
    // The dialog has to open even while clicks are blocked.
    ui::ScaleManager::setCanNotClick(true);
    world().enteMinefield(101);
    EXPECT_EQ(world().elevatorLevel, 7);
    EXPECT_EQ(*world().elevatorStorageVaule, 40);
    // 100 seconds at 0.25 a second.
    EXPECT_EQ(world().idleCollectValue, 25);
    EXPECT_EQ(WindowManager::currentWindow(), WindowType::DIALOG_AD_COLLECT);

    // Left and saved before they were collected, the earnings are still there.
    world().enteMinefield(103);
    quitAndReturn(50s);
    EXPECT_EQ(world().curMinefiedld, 103);
    world().enteMinefield(101);
    // The 25 left uncollected and 50 more seconds at 0.25 make 37.5.
    EXPECT_EQ(world().idleCollectValue, 37.5);
}

TEST_F(GameWorldTest, ShowingTheMineAgainKeepsWhatIsNotSavedYetAndPaysNothingTwice) {
    play();
    manageMine();
    frames();
    clock().skip(100s);
    world().elevatorLevel = 9;
    // Mine 101 is already shown, so this must not load its saved record over the new level 9, nor
    // pay 25 for the 100 seconds in which it was played.
    world().initData();
    EXPECT_EQ(world().elevatorLevel, 9);
    EXPECT_EQ(world().idleCollectValue, 0);
}

TEST_F(GameWorldTest, APrestigeStartsTheMineAgainOneLevelHigher) {
    play();
    // Gives the mine two shafts, a manager and a running boost, so the checks below can see each
    // of them reset.
    world().ruvidLevels = {50, 20};
    world().haulerManagerId = 4;
    world().setAdBoost(101, now(), 600);
    world().rebirthMinefield(101);
    frames();
    world().enteMinefield(101);

    EXPECT_EQ(world().level, 2);
    EXPECT_THAT(world().ruvidLevels, ElementsAre(1));
    // The sum is zero when both the manager and the boost are gone.
    EXPECT_EQ(world().haulerManagerId + world().adLeftTimeSeconds, 0);
    EXPECT_EQ(world().prodPropId, 4001);
}

TEST_F(GameWorldTest, APrestigeElsewhereKeepsWhatWasBuiltInTheShownMine) {
    play();
    buyMine(102);
    // This level exists only in the live world. Rebirth of the other mine and the change to it
    // must first put the level into the record of mine 101.
    world().elevatorLevel = 9;
    world().rebirthMinefield(102);
    world().enteMinefield(102);
    // What was not saved within this turn is lost, so both mines have to be written by now.
    crashAfterThisTurn();
    EXPECT_EQ(world().level, 2);
    EXPECT_EQ(world().minefieldData.at(101).elevatorLevel, 9);
}

TEST_F(GameWorldTest, AMineThatWasNeverPlayedDoesNotEarnSince1970) {
    play();
    buyMine(102);
    world().enteMinefield(102);
    manageMine();
    world().updataDPI();
    quitAndReturn(60s);
    // 60 seconds at 0.25. Had the time been counted from zero, the income would cover decades.
    EXPECT_EQ(world().idleCollectValue, 15);
}

TEST_F(GameWorldTest, RunningSkillsCountInTheOverviewAndTheArrowsButNotInIdleIncome) {
    // Serves as the column and as its one station. Shaft 0 therefore has running skills, while the
    // other shafts have no station and work at plain speed.
    struct Shafts : ShaftColumn, Station {
        Station* getItemByIndex(int index) override { return index == 0 ? this : nullptr; }
        SkillFactors skillFactors() const override {
            return {.moveSpeed = 2, .discount = 0.9, .loadingSpeed = 2};
        }
        void removeBuff() override {}
    };
    play();
    const auto shafts = std::make_shared<Shafts>();
    world().ruvidWorkLayer = shafts;
    world().ruvidLevels = {1, 1, 1};
    world().ruvidManagerId = {1, 0, 2};
    world().elevatorManagerId = world().haulerManagerId = 3;
    wallet().credit(Currency::Gold, 2);

    EXPECT_EQ(world().getAllRuvidDpi(), 7.5);
    // Shaft 1 has no manager and is missing. Shaft 0 earns 5, twice the plain 2.5 of shaft 2,
    // because of its skills.
    EXPECT_THAT(world().allMinersDpi, ElementsAre(Pair(0, 5), Pair(2, 2.5)));
    // With 2 gold, the discounted shaft 0 has one level within reach and shaft 1 has none.
    EXPECT_EQ(world().getMaxLevle(StationId::shaft(0)), 1);
    EXPECT_EQ(world().getMaxLevle(StationId::shaft(1)), 0);
    world().updataDPI();
    // Two managed shafts at the plain 2.5, without the doubling from the skill.
    EXPECT_EQ(world().activeCashIps, 5);
}

TEST_F(GameWorldTest, TheTutorialFollowsTheFirstMinesShafts) {
    play();
    // Writes the four hints as digits, so one comparison shows which is due and that the others
    // are not.
    const auto due = [] {
        return fmt::format("{:d}{:d}{:d}{:d}", world().newbiephase(), world().newbiArrowOpenMineItem(),
                           world().newbiArrowAD(), world().newbiArrowWorld());
    };
    const std::pair<std::vector<int>, const char*> cases[]{{{4}, "1000"},       {{5}, "0000"},
                                                           {{10}, "0100"},      {{1, 1}, "0000"},
                                                           {{1, 1, 1}, "0010"}, {{1, 1, 1, 1}, "0001"}};
    for (const auto& [levels, expected] : cases) {
        world().ruvidLevels = levels;
        // The same shafts at mine level 2 give no hint: the tutorial ends with the first prestige.
        world().level = 2;
        EXPECT_EQ(due(), "0000");
        world().level = 1;
        EXPECT_EQ(due(), expected);
    }
}

TEST_F(GameWorldTest, EveryFiveMinutesItSavesAndReportsOnce) {
    play();
    world().initData();
    // Lets the saves of the start happen first, so that the crash below tests the save made after
    // five minutes.
    frames();
    std::vector<std::string> reports;
    world().analytics = [&](const std::string& event, const std::string&, const std::string& summary,
                            const std::string&, const std::string& levels) {
        reports.push_back(fmt::format("{} {} {}", event, summary, levels));
    };
    world().ruvidLevels = {12, 5, 1};
    // There are fewer manager entries than shafts, and the report lists just those present.
    world().ruvidManagerId = {0, 3};
    clock().skip(5min);
    const std::string expected = fmt::format("synchronization lv:3 money:0 goldValue:0 haulerManagerId:0 "
                                             "elevatorManagerId:0 ruvidManagerIds:0,3 UtcTimes:{} 12,5,1",
                                             now());

    crashAfterThisTurn();
    EXPECT_THAT(reports, ElementsAre(expected));
    // The three shafts were set after the last save, so finding them after the crash shows that
    // the report's turn also saved.
    EXPECT_EQ(world().shaftCount(), 3);
}

TEST_F(GameWorldTest, TheSceneFilesAreReadAndAMissingLayoutEndsTheStart) {
    std::string calls;
    world().init([&] { calls += 'L'; });
    WorldModelLocator& map = WorldModelLocator::instance();
    map.loadConfigs([&] { calls += '1'; });
    map.loadConfigs();
    map.loadConfigs([&] { calls += '2'; });
    waitForTransfers();
    map.loadConfigs([&] { calls += '3'; });

    // Calls made while the files are still loading are answered in order, one without a callback
    // does no harm, and a call after loading is answered without another wait.
    EXPECT_EQ(calls, "L123");
    EXPECT_THAT(map.fishList(), Contains(Field(&FishRow::scene, "world")).Times(9));
    EXPECT_THAT(world().fieldList,
                Contains(AllOf(Field(&FieldRow::type, FieldRow::Type::Rock), Field(&FieldRow::color, Ne(0U)),
                               Field(&FieldRow::hardicon, ""))));

    wallet().lastFieldID = "77";
    world().init({});
    // The start of loading doesn't throw. The error comes out of the turn in which the file is
    // read, and it names the file.
    EXPECT_THAT([] { frames(); }, ThrowsMessage<platform::StartError>(HasSubstr("field77.xml")));
}

/// A scene file made `length` bytes long with its last row over and over, and spaces for the rest.
std::string lengthened(std::string_view file, std::string_view rowStart, std::size_t length) {
    // The last closing tag ends the rows. The copied row runs up to it and so includes the white
    // space behind the row.
    const std::size_t end = file.rfind("</");
    const std::size_t lastRow = file.rfind(rowStart, end);
    const std::string_view row = file.substr(lastRow, end - lastRow);
    const std::string_view tail = file.substr(end);

    std::string longer(file.substr(0, end));
    while (longer.size() + row.size() + tail.size() <= length)
        longer += row;
    longer.append(length - longer.size() - tail.size(), ' ');
    return longer.append(tail);
}

const std::filesystem::path shippedConfig = "media/en_US/config";

TEST_F(GameWorldTest, ALayoutUpToTheLargestLengthIsReadAndALongerOneEndsTheStartAsADamagedOneDoes) {
    const std::filesystem::path layout = "field/field1.xml";
    const std::string shipped =
        contentOf(platform::Directories::instance().application / shippedConfig / layout);
    for (const std::size_t length : {shipped.size(), largestSceneFile, largestSceneFile + 1}) {
        SCOPED_TRACE(length);
        const std::string file = writeScratch(layout, lengthened(shipped, "<field ", length));
        ui::ResourcePath::setSubstituteMap({{(shippedConfig / layout).string(), file}});
        // Rows from the pass before would otherwise count towards the size checked below.
        world().fieldList.clear();
        world().init({});
        if (length <= largestSceneFile) {
            frames();
            // Expects at least one row for every 100 bytes, so a file that was only partly read
            // would fail. The last row's icon shows that reading got to the end.
            EXPECT_GE(world().fieldList.size(), length / 100);
            EXPECT_EQ(world().fieldList.back().hardicon, "hard04");
        } else {
            EXPECT_THAT([] { frames(); }, ThrowsMessage<platform::StartError>(
                                              AllOf(HasSubstr(file), HasSubstr("missing or damaged"))));
        }
    }
}

TEST_F(GameWorldTest, DecorationsLongerThanTheLargestLengthAreDoneWithout) {
    const std::filesystem::path decorations = "world/fish.xml";
    const std::string shipped =
        contentOf(platform::Directories::instance().application / shippedConfig / decorations);
    for (const std::size_t length : {largestSceneFile, largestSceneFile + 1}) {
        SCOPED_TRACE(length);
        const std::string file = writeScratch(decorations, lengthened(shipped, "<fish ", length));
        ui::ResourcePath::setSubstituteMap({{(shippedConfig / decorations).string(), file}});
        std::optional<std::vector<FishRow>> rows;
        loadFishRows([&](std::vector<FishRow> read) { rows = std::move(read); });
        waitForTransfers();
        // Tells a callback that never came from one that brought an empty list, which is the right
        // result for the longer file.
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->size() > 100, length <= largestSceneFile);
        EXPECT_EQ(rows->empty(), length > largestSceneFile);
    }
}

} // namespace
} // namespace ruvid::model
