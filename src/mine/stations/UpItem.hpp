#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::mine {

/// The small arrows that bounce at an upgrade button while the player can pay for a level.
class UpItem : public Sprite {
public:
    static constexpr int arrowCount = 3;

    UpItem();

    /// Shows that many arrows, and starts their bounce again.
    void setLevel(int level);

private:
    Sprite* m_arrows;
};

} // namespace ruvid::mine
