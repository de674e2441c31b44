#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::mine {

class CarryWorkLayer;
class Landscape;
class LeftWorkLayer;
class MineWorkLayer;
class UnLockMineGround;

/// The mine scene. It loads its pictures, sets the production line into the landscape, and keeps the stations
/// in step with the game model.
///
/// Ore takes one way: the miners of `MineWorkLayer` fill their shafts' boxes, the car of `LeftWorkLayer`
/// brings it to the surface, and the carriers of `CarryWorkLayer` turn it into cash. Every mine is shown by
/// the same scene.
class WorkView : public Sprite {
public:
    /// Builds the scene from the game model's `fieldList`, loads the player's data into it and calls back.
    /// Only the first call does anything. A picture file that cannot be read ends the start.
    void resetData(Callback<> onBuilt);

    /// In scene units.
    [[nodiscard]] double bgHeight() const;

    /// Asks the bottom menu for the hints that the player's progress calls for.
    void announceHints() const;

private:
    void build();
    void addStations();
    void listen();
    void onPlayerUpdate();
    void onManagerChange(int shaftIndex);

    Callback<> m_onBuilt;
    Landscape* m_landscape = nullptr;
    CarryWorkLayer* m_warehouse = nullptr;
    LeftWorkLayer* m_elevator = nullptr;
    MineWorkLayer* m_shafts = nullptr;
    UnLockMineGround* m_nextShaft = nullptr;
};

} // namespace ruvid::mine
