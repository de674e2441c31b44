/*
 * Drives the world map for its tests: opens and closes it, slides its panels, and finds and enters
 * islands. Steps that start a movement also advance the clock, so that the next tap meets things
 * at rest.
 */
#include "play/world/MapTest.hpp"

#include "ui/navigation/ScreenManager.hpp"
#include "ui/navigation/WindowManager.hpp"

namespace ruvid::test {

void MapTest::openMap() {
    settleIdleEarnings();
    tap("worldBtn");
    runUntil([] { return ScreenManager::isOpen(ScreenType::WORLD_SCREEN); });
    advance(0.6s);
    settle();
}

void MapTest::closeMap() {
    tap("closeWorldBtn");
    advance(0.6s);
}

void MapTest::settleIdleEarnings() {
    // Callers need not know whether earnings are offered.
    if (!WindowManager::isOpen(WindowType::DIALOG_AD_COLLECT))
        return;
    tapText(text("system.collectBtn"));
    waitForNoWindow();
}

void MapTest::togglePanel(std::string_view tab) {
    tap(tab);
    advance(0.3s);
}

ruvid::world::CityItem& MapTest::city(int mineId) {
    return get<ruvid::world::CityItem>("city" + std::to_string(mineId));
}

Point MapTest::shoreOf(int mineId) {
    // The offset is in the island's own coordinates, so the result changes when the map moves. Ask
    // again after a drag.
    return city(mineId).localToGlobal({180, 380});
}

void MapTest::enter(int mineId) {
    tap(shoreOf(mineId));
    // The button appears with the tap on the island.
    tapText(text("world.enterMine"));
    advance(1s);
}

void MapTest::tapAndWatch(std::string_view label) {
    Phone::ads().finishLoad();
    tapText(label);
    watchVideo();
}

bool MapTest::isOnMap() {
    return ScreenManager::currentScreen() == ScreenType::WORLD_SCREEN;
}

} // namespace ruvid::test
