#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::mine {

class CDMineItem;
class OpenMineItem;
class UnlockMineItem;

/// The place of the next shaft, below the last one. It shows the widget for the step that the player has
/// reached: unlocking the shaft, waiting for it, or opening it.
class UnLockMineGround : public Sprite {
public:
    UnLockMineGround();

    void updata();

private:
    UnlockMineItem& m_unLockItem;
    CDMineItem& m_cdItem;
    OpenMineItem& m_openMineItem;
};

} // namespace ruvid::mine
