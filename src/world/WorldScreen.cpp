#include "world/WorldScreen.hpp"

#include "model/GameWorldModelLocator.hpp"
#include "model/save/ProgressSaver.hpp"
#include "platform/core/StartError.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/resources/TextureResource.hpp"
#include "widgets/menus/TopMenuUI.hpp"
#include "world/map/WorldMap.hpp"
#include "world/panels/CollectPanel.hpp"
#include "world/panels/RelivePanel.hpp"

namespace ruvid::world {

using widgets::TopMenuUI;

namespace {

// In the units of the menus, of which 1080 span the screen.
constexpr Point closeButtonPlace{956, 10};
constexpr double collectPanelX = 695;

void closeHandler() {
    ScreenManager::setCurrentScreen(ScreenType::GAMEWORLD_SCREEN);
}

/// Without its pictures the map has no way out, so the game ends with the name of the file instead. Unlike
/// at the start, there is something to save first.
void requirePictures(const TextureResource& pictures) {
    try {
        pictures.requireComplete();
    } catch (const platform::StartError&) {
        model::ProgressSaver::saveNow();
        throw;
    }
}

} // namespace

WorldScreen::WorldScreen()
    : Screen(ResourcePath::getTextureDictionary("world"), ScreenType::WORLD_SCREEN, Align::CENTER,
             /*autoDisposeTexture=*/true) {}

void WorldScreen::initialize() {
    requirePictures(*resource());
    Screen::initialize();
    m_map = &add<WorldMap>(*resource());
    addTopBar();
    addPanels();
}

void WorldScreen::addTopBar() {
    auto& bar = add<TopMenuUI>(TopMenuUI::cashOnly);
    bar.setScale(GameWorldModelLocator::instance().scale);
    addSkinButton(bar, "ButtonClose", closeButtonPlace, &closeHandler).setName("closeWorldBtn");
}

void WorldScreen::addPanels() {
    add<RelivePanel>(*resource());
    add<CollectPanel>(*resource()).setX(collectPanelX * GameWorldModelLocator::instance().scale);
}

void WorldScreen::onOpen() {
    Screen::onOpen();
    m_map->setCityList();
}

} // namespace ruvid::world
