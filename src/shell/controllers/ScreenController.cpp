/*
 * Ties three screen ids to their classes. The class goes in as a template argument, so no screen
 * is built here; a new screen is added with a line of its own.
 */
#include "shell/controllers/ScreenController.hpp"

#include "mine/GameWorldScreen.hpp"
#include "shell/boot/LoadingScreen.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "world/WorldScreen.hpp"

namespace ruvid::shell {

void ScreenController::initController() {
    using enum ScreenType;

    ScreenManager::registScreen<LoadingScreen>(LOADING_SCREEN);
    ScreenManager::registScreen<mine::GameWorldScreen>(GAMEWORLD_SCREEN);
    ScreenManager::registScreen<world::WorldScreen>(WORLD_SCREEN);
}

} // namespace ruvid::shell
