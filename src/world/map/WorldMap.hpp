#pragma once

#include "engine/display/Sprite.hpp"
#include "ui/stage/ScaleManager.hpp"

#include <map>

namespace ruvid::ui {
class GIcon;
class TextureResource;
} // namespace ruvid::ui

namespace ruvid::world {

class CityItem;

/// The sea with an island for each mine and the decorations that move over it, for the player to drag, fling
/// and zoom. Only the tiles in view are drawn; one coarse picture beneath them stands in while they load.
class WorldMap : public Sprite {
public:
    explicit WorldMap(const ui::TextureResource& pictures) : m_pictures(pictures) {}

    /// Brings every mine's marker up to date, and makes those that are not there yet.
    void setCityList();

protected:
    void onCreate() override;
    void onTouch(TouchEvent& event) override;
    void onWheel(WheelEvent& event) override;

private:
    struct Tile {
        ui::GIcon* icon;
        /// Until the tile first comes into view.
        std::optional<std::string> unrequestedAddress;
    };

    void placeAtStart();
    void createBackground();
    void addLayers();
    void addMoving();
    void addDecorations();
    void cullTiles();

    const ui::TextureResource& m_pictures;
    /// All that is moved and scaled, in map units.
    Sprite& m_container = add<Sprite>();
    std::optional<ScaleManager> m_scaleManager;
    std::vector<Tile> m_tiles;
    Sprite* m_sea = nullptr;
    Sprite* m_islands = nullptr;
    Sprite* m_sky = nullptr;
    std::map<int, CityItem*> m_cities;
};

} // namespace ruvid::world
