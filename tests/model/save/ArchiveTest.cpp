/*
 * Carries a game through an archive and back: the fixture plays two mines, builds a PsArchivedInfo
 * from the live world, and the tests load it through BizSaveArchivedManager. One test loads it on
 * an emptied device, one loads it after a mine was taken out, and one spoils copies of it. The
 * loaded state is compared with the values that the constructor set, so those numbers and the
 * expectations have to change together.
 */
#include "model/fixtures/ModelTest.hpp"
#include "model/save/ArchiveMapping.hpp"
#include "model/save/BizSaveArchivedManager.hpp"
#include "platform/storage/SaveFile.hpp"
#include "protocol/messages/Biz.hpp"

namespace ruvid::model {
namespace {

using namespace testing;
using namespace protocol;

class ArchiveTest : public test::ModelTest {
protected:
    // Mine 101 is the current one and gets the detailed state, while 102 differs from a new mine
    // by its hauler level. Manager 4 waits at the shafts, 7 and 9 work in the second and third
    // shaft, and 12 runs the elevator. The archive is built last, after the frames, so that it
    // holds the whole of this.
    ArchiveTest() {
        play();
        for (const int id : {4, 7, 9, 12})
            world().updataManagerData({.managerId = id,
                                       .templetId = id == 12 ? 3 : 1,
                                       .dueTime = 100,
                                       .cdTime = 50,
                                       .nameId = 1,
                                       .costValue = 500});
        world().level = 2;
        world().ruvidLevels = {30, 20, 10};
        world().ruvidManagerId = {0, 7, 9};
        world().ruvidAwaitManagerIds = {4};
        world().mineBuyTimes = 6;
        world().elevatorLevel = 40;
        world().elevatorManagerId = 12;
        world().storageVaule = 77;
        world().idleCashIps = 3;
        buyMine(102).haulerLevel = 5;
        frames();
        archive = buildArchive(world());
    }

    static void load(const PsArchivedInfo& archive) {
        BizSaveArchivedManager::instance().scBizLoadArchived({archive});
    }

    PsArchivedInfo archive;
};

TEST_F(ArchiveTest, MinesAndManagersTravelToANewDeviceInOneSave) {
    const PsShaftSetInfo& shafts = archive.continents.at(0).mines.at(0).shaftSet();
    const auto hasId = [](int id) {
        return ResultOf([](const PsDirectorInfo& info) { return info.id(); }, id);
    };
    // Waiting and working managers share one list in the archive, so loading has to part them
    // again by the ids assigned to the shafts.
    EXPECT_THAT(shafts.allDirectorSet().allDirectors, ElementsAre(hasId(4), hasId(7), hasId(9)));

    StageTest::restartProcess();
    // The folder is emptied between two restarts, so the process that loads the archive starts
    // without a save and nothing of the first run can supply the values below.
    std::filesystem::remove_all(storage());
    restartProcess();
    play();
    frames();
    int saves = 0;
    // Connected after the first frames, so that saves made by starting the game are not counted.
    platform::SaveFile::instance().committed.connect([&] { ++saves; });
    load(archive);
    // The values below have been read back from the save, not left over in memory.
    crashAfterThisTurn();

    EXPECT_EQ(saves, 1);
    EXPECT_EQ(world().level, 2);
    EXPECT_THAT(world().ruvidLevels, ElementsAre(30, 20, 10));
    EXPECT_THAT(world().ruvidManagerId, ElementsAre(0, 7, 9));
    EXPECT_THAT(world().ruvidAwaitManagerIds, ElementsAre(4));
    EXPECT_THAT(world().elevatorAwaitManagerIds, IsEmpty());
    EXPECT_EQ(world().mineBuyTimes, 6);
    EXPECT_EQ(world().storageVaule, 77);
    // The rate was 3 when the archive was built; it is not carried over.
    EXPECT_EQ(world().idleCashIps, 0);
    EXPECT_EQ(world().minefieldData.at(102).haulerLevel, 5);
    // The type and the name were not set by the constructor: they follow from template 3 and name
    // 1. The cost of 500 does not travel and arrives as 0.
    EXPECT_THAT(world().getManagerData(12).value(),
                FieldsAre(12, 3, WorkerType::ELEVATORER, "O'Hara, Jr.", 100, 50, 1, 0, 0));
    // Numbering goes on after the highest loaded id, 12, so a new manager cannot take the id of an
    // old one.
    EXPECT_EQ(world().nextManagerId(), 13);
}

TEST_F(ArchiveTest, ACurrentMineThatTheArchiveLacksStartsAnew) {
    auto& mines = archive.continents[0].mines;
    // The world still holds mine 101 at level 2 in memory, so the level of 1 below shows that
    // loading resets it. Mine 102 moves to index 0 and gets a manager marked as sold, who must be
    // dropped on the way in.
    mines.erase(mines.begin());
    mines[0].warehouse.edit().allDirectorSet.edit().allDirectors.push_back({.id = 20, .soldFlag = 1});
    load(archive);

    EXPECT_EQ(world().level, 1);
    EXPECT_EQ(world().elevatorLevel, 1);
    EXPECT_THAT(world().ruvidManagerId, IsEmpty());
    // Mine 101 is opened again behind the archived one, hence the order.
    EXPECT_THAT(world().continentDic.at(1).openMineInfos, ElementsAre(102, 101));
    EXPECT_THAT(world().minefieldData.at(102).haulerAwaitManagerIds, IsEmpty());
    EXPECT_FALSE(world().getManagerData(20));
}

// An archive is judged as a whole before anything is applied. Most faults sit in the last mine, so
// a loader that applied mines as it read them would already have changed the first.
TEST_F(ArchiveTest, AFaultAnywhereInTheArchiveChangesNothing) {
    using Spoil = void (*)(PsArchivedInfo&, PsMineInfo & last);
    // The lambdas capture nothing, which lets them convert to plain function pointers.
    const Spoil faults[]{
        [](auto& all, auto&) { all = {}; },
        [](auto& all, auto&) { all.continents[0].mines.clear(); },
        [](auto& all, auto&) { all.props[1].number = "lots"; },
        [](auto&, auto& mine) { mine.warehouse = {}; },
        [](auto&, auto& mine) { mine.elevator.edit().allDirectorSet = {}; },
        [](auto&, auto& mine) { mine.elevator.edit().boxCashNumber = "-5"; },
        [](auto&, auto& mine) { mine.warehouse.edit().allDirectorSet.edit().hireDirectorTimes = -1; },
        [](auto&, auto& mine) { mine.elevator.edit().level = 1'000'000; },
        [](auto&, auto& mine) { mine.elevator.edit().assignedDirectorId = 99; },
        [](auto&, auto& mine) { mine.shaftSet.edit().shafts.clear(); },
        [](auto&, auto& mine) { mine.shaftSet.edit().shafts.resize(31, PsShaftInfo{.level = 1}); },
        [](auto&, auto& mine) { mine.level = 3; },
        [](auto&, auto& mine) { mine.templateId = 999; },
        [](auto& all, auto&) { all.continents[0].templateId = 9; },
        [](auto& all, auto& mine) { all.continents.push_back({.templateId = 2, .mines = {mine}}); },
        [](auto& all, auto& mine) { all.continents[0].mines.push_back(mine); },
        // The elevator's manager of the first mine, also waiting at its shafts or at the other's warehouse.
        [](auto& all, auto&) {
            PsMineInfo& first = all.continents[0].mines[0];
            first.shaftSet.edit().allDirectorSet.edit().allDirectors.push_back(
                first.elevator().allDirectorSet().allDirectors.at(0));
        },
        [](auto& all, auto& mine) {
            mine.warehouse.edit().allDirectorSet.edit().allDirectors =
                all.continents[0].mines[0].elevator().allDirectorSet().allDirectors;
        },
    };
    // The live game is moved away from the archive, which has level 40 and another name. Applying
    // even a part of it would show.
    world().elevatorLevel = 41;
    world().updataManagerData({.managerId = 12, .managerName = "Kept"});
    for (int index = 0; const Spoil spoil : faults) {
        // A fresh copy for each fault, so that one fault cannot hide behind another.
        PsArchivedInfo spoilt = archive;
        spoil(spoilt, spoilt.continents[0].mines.back());
        load(spoilt);
        EXPECT_EQ(world().elevatorLevel, 41) << index;
        EXPECT_EQ(world().getManagerData(12).value().managerName, "Kept") << index++;
    }
}

} // namespace
} // namespace ruvid::model
