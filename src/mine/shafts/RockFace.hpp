#pragma once

#include "engine/display/Sprite.hpp"
#include "mine/scene/OreScatter.hpp"

namespace ruvid::mine {

/// The rock at the end of a shaft. The deeper the shaft, the more and the larger the lumps of ore in it.
class RockFace : public Sprite {
public:
    explicit RockFace(int shaftIndex);

    void showOre() { m_ore->showOre(); }

private:
    OreScatter* m_ore;
};

} // namespace ruvid::mine
