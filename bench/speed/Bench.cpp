/*
 * Brings the game to a full mine and lets it run with or without drawing. A start takes a prepared
 * save with developAll as its edit, opens the window, warms up unseen and then draws ten frames.
 * Looking a while alternates undrawn stretches with drawn frames.
 */
#include "speed/Bench.hpp"

#include "config/tables/RuvidMetadataManager.hpp"
#include "model/economy/Formulas.hpp"
#include "platform/graphics/AppWindow.hpp"

namespace ruvid::bench {

namespace {

/// By then the workers have spread out, and every box and cart has been filled.
constexpr Seconds warmUp = 2min;

constexpr int glimpses = 300;
constexpr Seconds betweenGlimpses = 0.7s;

void developFully(GameWorldModelLocator& world, StationId station) {
    world.setStationLevel(station, model::Formulas::levelCap(station.type));

    const auto& kinds = config::RuvidMetadataManager::instance().getManagerList(station.type);
    // With 3 kinds, manager 7 gets kinds[7 % 3], the second, so consecutive numbers take different
    // kinds.
    auto manager = world.getManagerData(world.managerId(station)).value();
    manager.templetId = kinds[manager.managerId % kinds.size()]->id();
    world.updataManagerData(manager);
}

void developAll(GameWorldModelLocator& world) {
    developFully(world, StationId::elevator());
    developFully(world, StationId::warehouse());
    for (int index = 0; index < world.shaftCount(); ++index)
        developFully(world, StationId::shaft(index));
    world.updataDPI();
}

} // namespace

test::PreparedSave Bench::saveWith(int shafts) {
    return {
        .cash = 1e30, .superCash = 5000, .mines = 5, .shafts = shafts, .managed = true, .edit = &developAll};
}

void Bench::startDrawing(int shafts) {
    // The old process goes first, and its storage is emptied before the new save is started.
    restartProcess();
    std::filesystem::remove_all(storage());
    start(saveWith(shafts));
    platform::AppWindow::instance().open("Benchmark");
    advanceUnseen(warmUp);
    frames(10);
}

void Bench::lookAWhile() {
    // 300 glimpses 0.7 s apart pass 3.5 minutes of game time, besides the drawn frames.
    for (int glimpse = 0; glimpse < glimpses; ++glimpse) {
        advanceUnseen(betweenGlimpses);
        frames();
    }
}

void Bench::advanceUnseen(Seconds duration) {
    display().setDrawing(false);
    advance(duration);
    display().setDrawing(true);
}

} // namespace ruvid::bench
