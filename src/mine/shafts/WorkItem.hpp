#pragma once

#include "engine/display/Image.hpp"
#include "mine/stations/StationView.hpp"

namespace ruvid::mine {

class MinerCrew;
class MinerPictures;
class RockFace;
class StorageBox;

/// One shaft: a tunnel in which miners carry ore from the rock face to a box, where the elevator fetches it.
class WorkItem : public StationView {
public:
    /// All that a shaft draws, the ore that flies into the elevator too.
    static constexpr Rect extent{-200, 70, 1020, 410};

    WorkItem(int index, std::shared_ptr<const MinerPictures> minerPictures);

    /// Moves the miners on by one step.
    void step();

    /// Tells the car what the box holds. On its way down the car will load, so the box begins to pour.
    void elevatorArrive(bool goingUp);

    /// The car has loaded that much.
    void updataGoodsNum(const BigDecimal& taken);

private:
    void addTunnel();
    void joinTutorial(UpgradeButton& upgradeButton);

    void applyLevel(const Band& band) override;
    void onFactorsChanged() override;
    void startOne() override;
    void startAll() override;
    void initClear() override;

    Image* m_wall = nullptr;
    Image* m_lamp = nullptr;
    RockFace* m_rockFace = nullptr;
    StorageBox* m_box = nullptr;
    MinerCrew* m_crew = nullptr;
    /// What one miner brings.
    BigDecimal m_load;
};

} // namespace ruvid::mine
