#pragma once

#include "mine/stations/StationView.hpp"

namespace ruvid::mine {

class CarryWorker;
class IncomeFloat;
class OreChute;

/// The warehouse, where ore becomes cash: its crew of carriers, and the chute that they load under.
class CarryWorkLayer : public StationView {
public:
    CarryWorkLayer();

private:
    void setHeadCount(std::size_t count);
    void addCarrier();
    void onCarrierArrived();
    void updateChute();

    void applyLevel(const Band& band) override;
    void startOne() override;
    void startAll() override;
    void initClear() override;

    OreChute* m_chute = nullptr;
    Sprite* m_yard = nullptr;
    IncomeFloat* m_income = nullptr;
    std::vector<CarryWorker*> m_crew;
};

} // namespace ruvid::mine
