/*
 * Builds a player's progress in the live models and lets the game's own saver write it. write()
 * loads the tables first, because hireFor() looks up managers and names in them, then sets the
 * balances and builds the mines one by one. The world model has one current mine at a time, so
 * buildMine() selects its mine before it changes anything.
 */
#include "driver/PreparedSave.hpp"

#include "config/tables/MetadataManager.hpp"
#include "config/tables/RuvidMetadataManager.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/save/ProgressSaver.hpp"
#include "ui/files/FileUtil.hpp"

namespace ruvid::test {

using config::RuvidMetadataManager;

namespace {

constexpr int firstMine = GameWorldModelLocator::firstMineId;

void hireFor(GameWorldModelLocator& world, StationId station) {
    const auto& tables = RuvidMetadataManager::instance();
    const int id = world.nextManagerId();
    // Names run from 1 to 255 and then start over: manager 255 gets name 255, manager 256 gets
    // name 1.
    const int nameId = (id - 1) % 255 + 1;
    world.updataManagerData({.managerId = id,
                             .templetId = tables.getManagerList(station.type).front()->id(),
                             .managerType = station.type,
                             .managerName = tables.getDirectorName(nameId)->name(),
                             .nameId = nameId,
                             .costValue = 100});
    world.setManagerId(station, id);
    ++world.hireCount(station.type);
}

void buildMine(GameWorldModelLocator& world, int mineId, const PreparedSave& plan) {
    world.curMinefiedld = mineId;
    world.initData();
    world.ruvidLevels.assign(plan.shafts, plan.level);
    world.elevatorLevel = world.haulerLevel = plan.level;
    world.idleFlag = mineId != firstMine;
    if (plan.managed) {
        hireFor(world, StationId::elevator());
        hireFor(world, StationId::warehouse());
        for (int index = 0; index < plan.shafts; ++index)
            hireFor(world, StationId::shaft(index));
    }
    // Called after levels and managers are set, so that both work on the finished mine.
    world.updataDPI();
    world.updateShownRecord();
}

} // namespace

void PreparedSave::write() const {
    // value() throws when the table file cannot be read, which ends the test before anything is
    // written.
    config::MetadataManager::instance().load(
        FileUtil::readFile("media/en_US/metadata/tqConfigLibrary_client.bin").value());

    auto& wallet = LoginModelLocator::instance();
    wallet.setBalance(Currency::Gold, cash);
    wallet.setBalance(Currency::Money, superCash);

    auto& world = GameWorldModelLocator::instance();
    world.loadPlayerData();
    for (int offset = 0; offset < mines; ++offset)
        buildMine(world, firstMine + offset, *this);
    // The loop leaves the last mine current, so the first is selected again before edit and the
    // save.
    world.curMinefiedld = firstMine;
    world.initData();

    edit(world);
    if (!model::ProgressSaver::saveNow())
        throw std::runtime_error("The prepared save could not be written");
}

} // namespace ruvid::test
