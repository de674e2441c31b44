/*
 * Puts the elevator station together and links its parts. The well and the cage come first and the
 * head house is laid over them, while `ElevatorItem` drives the cage. The wheels of the head house
 * are moved by events from the car, and the storage tag by a binding to the model. Taps and
 * managers both start trips through `initRun`, which ignores them while one is under way.
 */
#include "mine/elevator/LeftWorkLayer.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "framework/events/NResponder.hpp"
#include "mine/elevator/ElevatorCage.hpp"
#include "mine/elevator/ElevatorWell.hpp"
#include "mine/elevator/Wheel.hpp"
#include "mine/scene/SceneArt.hpp"
#include "mine/scene/SceneLayout.hpp"
#include "mine/scene/SceneSection.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "ui/controls/UIModelLocator.hpp"
#include "ui/style/StyleNames.hpp"
#include "widgets/AmountTag.hpp"
#include "widgets/parts/Skins.hpp"
#include "widgets/tutorial/NewbieGuide.hpp"
#include "widgets/tutorial/TutorialModal.hpp"
#include "widgets/tutorial/TutorialStep.hpp"

namespace ruvid::mine {

using widgets::NewbieGuide;
using widgets::TutorialModal;

namespace {

constexpr Point housePosition{0, 621};
constexpr Point hatchWheelAxle{240, 906};
constexpr Point storageTagPosition{46, 634};
constexpr Point upgradeButtonPosition{43, 690};
constexpr Point managerPosition{10, 928};
constexpr Point railingPosition{0, 1050};
constexpr Point headWheelAxle{44, 1153};
constexpr Point beltPosition{40, 834};

} // namespace

// The order of the children is the order of drawing: the head house, added last, hides the upper
// end of the cables. The car is made after the cage, to which it keeps a reference.
LeftWorkLayer::LeftWorkLayer()
    : StationView(StationId::elevator()),
      m_well(add<ElevatorWell>()),
      m_cage(add<ElevatorCage>()),
      m_car(*this, m_cage) {
    addHeadHouse();
    startByTapOn(m_cage.liftOperator(), TutorialModal::ELEVATORITEM);
    // Registered by name, so that the tutorial can find the operator to point at.
    UIModelLocator::instance().addUI(NewbieGuide::elevatorName, m_cage.liftOperator());
    // The length of the well depends on the number of shafts, which has just changed.
    NResponder::add(ApplicationCMD::OPEN_NEW_MINE_LAYER, {this, &LeftWorkLayer::updata});
}

void LeftWorkLayer::addHeadHouse() {
    auto& house = add<SceneSection>(layout::aboveShafts);
    house.addAt<Image>(housePosition, art::scene("building"));
    auto& hatchWheel = house.addAt<Wheel>(hatchWheelAxle, "fangchilun1");
    addStorageTag(house);
    addUpgradeButton(house, upgradeButtonPosition);
    addManagerSlot(house, managerPosition);
    // Railing and belt lie in front of other parts, so they let touches through to what is behind
    // them, such as the manager's place.
    house.addAt<Image>(railingPosition, art::scene("buildingb")).setTouchable(false);
    auto& headWheel = house.addAt<Wheel>(headWheelAxle, "diantichilun");
    house.addAt<Image>(beltPosition, art::scene("buildingline")).setTouchable(false);

    // The wheels take the events' arguments as they come: a duration, then whether to turn
    // counterclockwise. A change to either dispatch in `ElevatorItem` must keep this order.
    NResponder::add(ApplicationCMD::ELEVATOR_ARRIVE_XIEHUO, {&hatchWheel, &Wheel::halfTurn});
    NResponder::add(ApplicationCMD::ELEVATOR_CHILUN_YUNDONG, {&headWheel, &Wheel::halfTurn});
}

void LeftWorkLayer::addStorageTag(Sprite& house) {
    auto& tag = house.addAt<widgets::AmountTag>(storageTagPosition, oreIcon, STYLE_BLACK_GROW_35);
    GameWorldModelLocator::instance().bind(&GameWorldModelLocator::elevatorStorageVaule,
                                           {&tag, &widgets::AmountTag::show});
}

// The well and the ore picture change at once, the haulage only with the next trip. For 5 shafts
// the well shows the numbers 1 to 5.
void LeftWorkLayer::applyLevel(const Band& band) {
    m_well.setFloorCount(GameWorldModelLocator::instance().shaftCount());
    m_cage.setFallImg();
    m_car.setHaulage(haulage(band));
}

void LeftWorkLayer::startOne() {
    // The guide moves on to the carriers only if this tap started a trip; a tap during a trip
    // leaves it alone.
    if (m_car.initRun())
        NewbieGuide::showAfter(widgets::TutorialStep::elevatorStepTime, TutorialModal::CARRYWORKERITEM);
}

} // namespace ruvid::mine
