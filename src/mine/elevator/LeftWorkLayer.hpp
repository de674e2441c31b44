#pragma once

#include "mine/elevator/ElevatorItem.hpp"
#include "mine/stations/StationView.hpp"

namespace ruvid::mine {

class ElevatorWell;

/// The elevator: the well down the left of the scene, the car in it, and the head house on top, whose
/// storage holds the ore until the carriers come for it.
class LeftWorkLayer : public StationView {
public:
    LeftWorkLayer();

    [[nodiscard]] const ElevatorItem& car() const { return m_car; }

private:
    void addHeadHouse();
    void addStorageTag(Sprite& house);

    void applyLevel(const Band& band) override;
    void startOne() override;
    void startAll() override { m_car.initRun(); }
    void initClear() override { m_car.doStop(); }

    ElevatorWell& m_well;
    ElevatorCage& m_cage;
    ElevatorItem m_car;
};

} // namespace ruvid::mine
