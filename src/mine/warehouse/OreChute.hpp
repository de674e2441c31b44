#pragma once

#include "engine/display/MovieClip.hpp"
#include "engine/display/Sprite.hpp"

namespace ruvid::mine {

/// The spout through which ore falls from the elevator's storage into the carriers' carts.
class OreChute : public Sprite {
public:
    OreChute();

    void setPouring(bool pouring);

    /// Each time some ore has fallen all the way.
    Signal<> poured;

private:
    void resetFall();

    Image* m_fallingOre;
    MovieClip* m_spout;
};

} // namespace ruvid::mine
