#pragma once

#include "ui/windows/Screen.hpp"

namespace ruvid::world {

class WorldMap;

/// The world map, with the cash above it, the prestige panel at its left and the collection panel at its
/// right. The mine works on behind it.
class WorldScreen : public Screen {
public:
    WorldScreen();

protected:
    void initialize() override;
    void onOpen() override;
    void onTexturesMissing() override;

private:
    void addTopBar();
    void addPanels();

    WorldMap* m_map = nullptr;
};

} // namespace ruvid::world
