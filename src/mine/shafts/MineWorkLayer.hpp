#pragma once

#include "engine/animation/AnimationClock.hpp"
#include "framework/number/BigDecimal.hpp"
#include "mine/scene/SectionColumn.hpp"
#include "model/Station.hpp"

namespace ruvid::mine {

class MinerPictures;
class WorkItem;

/// The column of shafts. It keeps one view for each open shaft, beats the time for all their miners, and
/// passes the elevator's calls to the shaft at its floor.
class MineWorkLayer : public SectionColumn, public model::ShaftColumn, private engine::Animated {
public:
    MineWorkLayer();

    /// Brings all shafts, or one, in line with the game model.
    void updata();
    void updataMineByLevel(int index);

    [[nodiscard]] model::Station* getItemByIndex(int index) override;

private:
    void matchShaftCount();
    void onShaftOpened();
    void onElevatorArrived(int floor, bool goingUp);
    void onElevatorLoaded(int floor, const BigDecimal& taken);
    void advance(Seconds elapsed) override;
    [[nodiscard]] WorkItem* shaft(int index) const;

    std::shared_ptr<const MinerPictures> m_minerPictures;
    std::vector<WorkItem*> m_workList;
    Milliseconds m_lastStep;
};

} // namespace ruvid::mine
