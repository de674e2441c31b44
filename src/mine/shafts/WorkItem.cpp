/*
 * Joins a shaft's miners, box and scenery, and turns loads into ore. Each call of step() puts
 * m_load into the box for every load that the crew brings. A visit of the elevator takes two
 * calls: elevatorArrive() announces the content, and updataGoodsNum() then takes out what the car
 * has loaded. Level and skills come in through applyLevel() and onFactorsChanged(), which set the
 * worth of a load, the size of the crew and its loop.
 */
#include "mine/shafts/WorkItem.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "mine/scene/SceneArt.hpp"
#include "mine/shafts/MinerCrew.hpp"
#include "mine/shafts/RockFace.hpp"
#include "mine/shafts/StorageBox.hpp"
#include "mine/stations/UpgradeButton.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "protocol/tables/MineRows.hpp"
#include "ui/controls/GButton.hpp"
#include "ui/controls/UIModelLocator.hpp"
#include "widgets/tutorial/NewbieGuide.hpp"
#include "widgets/tutorial/TutorialModal.hpp"
#include "widgets/tutorial/TutorialStep.hpp"

namespace ruvid::mine {

using widgets::NewbieGuide;
using widgets::TutorialModal;

namespace {

constexpr Point wallPosition{0, 118};
constexpr Point rockFacePosition{460, 118};
constexpr Point beamPosition{0, 75};
constexpr Point floorPosition{0, 366};
constexpr Point lampPosition{300, 120};
constexpr Point upgradeButtonPosition{660, 170};
constexpr Point crewPosition{135, 155};
constexpr Point managerPosition{100, 160};

} // namespace

WorkItem::WorkItem(int index, std::shared_ptr<const MinerPictures> minerPictures)
    : StationView(StationId::shaft(index)) {
    addTunnel();
    m_box = &add<StorageBox>(index);
    UpgradeButton& upgradeButton = addUpgradeButton(*this, upgradeButtonPosition);
    m_crew = &addAt<MinerCrew>(crewPosition, std::move(minerPictures));
    addManagerSlot(*this, managerPosition);

    startByTapOn(*m_crew, TutorialModal::MINERITEM);
    // The tutorial's names are the same whatever the shaft, so only the first one registers under
    // them.
    if (index == 0)
        joinTutorial(upgradeButton);
}

void WorkItem::addTunnel() {
    m_wall = &addAt<Image>(wallPosition);
    m_rockFace = &addAt<RockFace>(rockFacePosition, id().index);
    addAt<Image>(beamPosition, art::scene("ly_top"));
    addAt<Image>(floorPosition, art::scene("mine_btm1"));
    m_lamp = &addAt<Image>(lampPosition);
}

void WorkItem::joinTutorial(UpgradeButton& upgradeButton) {
    UIModelLocator::instance().addUI(NewbieGuide::minersName, *m_crew);
    UIModelLocator::instance().addUI(NewbieGuide::upgradeButtonName, upgradeButton.button());
    // The handler keeps a reference to the button, which must therefore outlive every call of it.
    NResponder::add(ApplicationCMD::NEWBIE_STEP, {&upgradeButton, [&upgradeButton](int step) {
                                                      if (step == TutorialModal::UPGREADBTN)
                                                          upgradeButton.upgreadHandler();
                                                  }});
}

void WorkItem::step() {
    // A load is worth what m_load says on arrival, so one begun before a change of level counts at
    // the new value.
    for (int loads = m_crew->step(isManaged()); loads > 0; --loads)
        m_box->put(m_load);
}

void WorkItem::elevatorArrive(bool goingUp) {
    const BigDecimal ore = m_box->content();
    if (!goingUp && !ore.isZero())
        m_box->startPouring();
    // Sent even when the box is empty or the car is going up. Miners may add ore before the car
    // has loaded, which is why updataGoodsNum() takes off an amount and does not simply empty the
    // box.
    NResponder::dispatch(ApplicationCMD::BOX_LOADINGGOODSE, ore);
}

void WorkItem::updataGoodsNum(const BigDecimal& taken) {
    m_box->take(taken);
    m_box->stopPouring();
}

void WorkItem::applyLevel(const Band& band) {
    m_load = GameWorldModelLocator::instance().economy().tripValue(id());
    m_wall->setTexture(art::scene("CorridorBackground", band.shaftBgRes()));
    m_lamp->setTexture(art::scene("light", band.shaftLightRes()));
    m_rockFace->showOre();
    m_box->updata(band.shaftStorageBoxRes());
    // Miners added here rest until startOne() or startAll() sends them.
    m_crew->setHeadCount(band.workers());
}

void WorkItem::onFactorsChanged() {
    // A small change can leave the loop as it was: factors of 1.01 still give 30, 30 and 24 steps,
    // and setLoop() then lets the crew go on undisturbed.
    m_crew->setLoop(MinerLoop(skillFactors().moveSpeed, skillFactors().loadingSpeed));
}

void WorkItem::startOne() {
    m_crew->startOne();
    NewbieGuide::showAfter(widgets::TutorialStep::stepTime, TutorialModal::ELEVATORITEM);
}

void WorkItem::startAll() {
    m_crew->startAll();
}

void WorkItem::initClear() {
    // Loads on their way are lost, but the ore already in the box stays in the game model.
    m_crew->stopAll();
    m_box->stopPouring();
}

} // namespace ruvid::mine
