#include "world/map/WorldMap.hpp"

#include "model/world/WorldModelLocator.hpp"
#include "ui/controls/GIcon.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/stage/StageManager.hpp"
#include "widgets/FishItem.hpp"
#include "world/map/CityItem.hpp"

#include <fmt/format.h>

#include <utility>

namespace ruvid::world {

namespace {

constexpr Size mapSize{WorldModelLocator::WORLD_WIDTH, WorldModelLocator::WORLD_HEIGHT};
constexpr int tilesAcross = 5;
constexpr Size tileSize{512, 512};

constexpr double startScale = 0.5;
constexpr double startShift = -10;
constexpr double smallestScale = 0.25;
constexpr double largestScale = 1.7;

/// A finger that has travelled further than this, in layout units, is no longer tapping.
constexpr double tapTolerance = 20;

} // namespace

void WorldMap::onCreate() {
    placeAtStart();
    createBackground();
    addLayers();
    addMoving();
    WorldModelLocator::instance().loadConfigs({this, &WorldMap::addDecorations});
}

void WorldMap::placeAtStart() {
    const Size layout = StageManager::stageLayoutSize();
    const Size shown = mapSize * startScale;
    m_container.setScale(startScale);
    m_container.setPosition((layout.width - shown.width) / 2 + startShift,
                            (layout.height - shown.height) / 4);
}

void WorldMap::createBackground() {
    m_container.add<GIcon>(ResourcePath::getBackgrounds("worldbg"), mapSize, /*autoDispose=*/false);
    for (int row = 0; row < tilesAcross; ++row) {
        for (int column = 0; column < tilesAcross; ++column) {
            const std::string picture = fmt::format("bg_{}_{}", row + 1, column + 1);
            auto& icon = m_container.addAt<GIcon>({column * tileSize.width, row * tileSize.height});
            icon.setSize(tileSize);
            m_tiles.push_back({&icon, ResourcePath::getWorldBackground(picture)});
        }
    }
}

void WorldMap::addLayers() {
    m_sea = &m_container.add<Sprite>();
    m_islands = &m_container.add<Sprite>();
    m_sky = &m_container.add<Sprite>();
}

void WorldMap::addMoving() {
    // The layout is cut to whole units, and would let a line of the screen show past the map's edge.
    const Size view = Size(StageManager::fullScreenWidth(), StageManager::fullScreenHeight()) *
                      (1 / StageManager::scaleFactor());
    m_scaleManager.emplace(m_container, smallestScale, largestScale, mapSize.width, mapSize.height,
                           view.width, view.height);
    m_scaleManager->moved.connect({this, &WorldMap::cullTiles});
    cullTiles();
}

void WorldMap::addDecorations() {
    for (const model::FishRow& row : WorldModelLocator::instance().fishList()) {
        if (row.scene != "world")
            continue;
        const bool isCloud = row.intro.find("cloud") != std::string::npos;
        (isCloud ? m_sky : m_sea)->add<widgets::FishItem>(row, m_pictures).play();
    }
}

void WorldMap::setCityList() {
    for (const auto& [mine, state] : Mines::standings()) {
        CityItem*& city = m_cities[mine->id()];
        if (!city)
            city = &m_islands->add<CityItem>(*mine, m_pictures, Callback<>{this, &WorldMap::setCityList});
        city->setState(state);
    }
}

void WorldMap::cullTiles() {
    for (auto& [icon, address] : m_tiles) {
        icon->setVisible(m_scaleManager->checkVisible(*icon, tileSize.width, tileSize.height));
        // Pictures load one after another, so those out of view must not hold up the rest.
        if (icon->isVisible() && address)
            icon->setSource(*std::exchange(address, std::nullopt));
    }
}

void WorldMap::onTouch(TouchEvent& event) {
    if (m_scaleManager->getPhase(event.touches) == ScaleManager::HOVER)
        return;
    // A drag or a pinch taps no marker, not even where an edge keeps the map from following it.
    event.captured = ScaleManager::canNotClick() || event.touch.travelIn(*this).length() > tapTolerance;
}

void WorldMap::onWheel(WheelEvent& event) {
    m_scaleManager->turnWheel(event);
}

} // namespace ruvid::world
