/*
 * Keeps a WorkItem for each shaft that the game model counts as open, each in a section of its
 * own, and turns frames into steps for all miners. A shaft's position in m_workList is its index,
 * and the list and the sections grow and shrink together at the end. Events come in through
 * NResponder and reach one shaft through shaft(), which answers null for an index outside the
 * list.
 */
#include "mine/shafts/MineWorkLayer.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "mine/scene/SceneLayout.hpp"
#include "mine/shafts/MinerPictures.hpp"
#include "mine/shafts/WorkItem.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "widgets/tutorial/NewbieGuide.hpp"
#include "widgets/tutorial/TutorialModal.hpp"

namespace ruvid::mine {

namespace {

/// A step waits this long, and then for a frame; lost time is not made up. The shafts' table is tuned to
/// the 6.6 seconds that a loop so takes at 60 frames a second.
constexpr Seconds stepInterval = 1.0s / 15;

Milliseconds now() {
    return platform::Clock::instance().uptime();
}

} // namespace

MineWorkLayer::MineWorkLayer()
    : SectionColumn(WorkItem::extent), m_minerPictures(std::make_shared<MinerPictures>()), m_lastStep(now()) {
    NResponder::add(ApplicationCMD::OPEN_NEW_MINE_LAYER, {this, &MineWorkLayer::onShaftOpened});
    NResponder::add(ApplicationCMD::ELEVATOR_ARRIVE, {this, &MineWorkLayer::onElevatorArrived});
    NResponder::add(ApplicationCMD::ELEVATOR_LOADINGGOODSE, {this, &MineWorkLayer::onElevatorLoaded});
    setAnimated(true);
}

void MineWorkLayer::updata() {
    matchShaftCount();
    std::ranges::for_each(m_workList, &WorkItem::updata);
    widgets::NewbieGuide::show(widgets::TutorialModal::MINERITEM);
}

void MineWorkLayer::updataMineByLevel(int index) {
    if (WorkItem* item = shaft(index))
        item->updata();
}

model::Station* MineWorkLayer::getItemByIndex(int index) {
    return shaft(index);
}

void MineWorkLayer::matchShaftCount() {
    auto& world = GameWorldModelLocator::instance();
    // Shafts go from the end, so those that remain keep their index and place.
    for (; numChildren() > world.shaftCount(); m_workList.pop_back())
        removeChild(childAt(numChildren() - 1));
    for (int index = numChildren(); index < world.shaftCount(); ++index) {
        auto& section = addSection({layout::shaftLeft, layout::shaftTop(index)});
        m_workList.push_back(&section.add<WorkItem>(index, m_minerPictures));
    }

    // Rebuilt whole, as either loop above may have changed the number of sections.
    world.mineWorkPosYList.clear();
    for (const auto& section : children())
        world.mineWorkPosYList.push_back(section->y());
}

void MineWorkLayer::onShaftOpened() {
    matchShaftCount();
    m_workList.back()->updata();
}

void MineWorkLayer::onElevatorArrived(int floor, bool goingUp) {
    // Floors count from 1 and shafts from 0: floor 3 is shaft 2, and floor 0 gives -1, which finds
    // no shaft.
    if (WorkItem* item = shaft(floor - 1))
        item->elevatorArrive(goingUp);
}

void MineWorkLayer::onElevatorLoaded(int floor, const BigDecimal& taken) {
    if (WorkItem* item = shaft(floor - 1))
        item->updataGoodsNum(taken);
}

void MineWorkLayer::advance(Seconds) {
    if (now() - m_lastStep < stepInterval)
        return;
    // The time is read afresh, not moved on by one interval: after a halt of half a second comes
    // one step, not seven.
    m_lastStep = now();
    std::ranges::for_each(m_workList, &WorkItem::step);
}

WorkItem* MineWorkLayer::shaft(int index) const {
    return index >= 0 && index < std::ssize(m_workList) ? m_workList[index] : nullptr;
}

} // namespace ruvid::mine
