#include "world/WorldScreen.hpp"

#include "model/GameWorldModelLocator.hpp"
#include "model/save/ProgressSaver.hpp"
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

} // namespace

WorldScreen::WorldScreen()
    : Screen(ResourcePath::getTextureDictionary("world"), ScreenType::WORLD_SCREEN, Align::CENTER,
             /*autoDisposeTexture=*/true) {
    // Without its pictures the map has no way out, so the game ends with the name of the file instead.
    setNeedsAllTextures(true);
}

void WorldScreen::initialize() {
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

void WorldScreen::onTexturesMissing() {
    // Unlike at the start, there is something to save.
    model::ProgressSaver::saveNow();
}

void WorldScreen::onOpen() {
    Screen::onOpen();
    m_map->setCityList();
}

} // namespace ruvid::world
