/*
 * Runs the elevator's trips as a chain of callbacks and events. `runFloor` sends the cage off,
 * `arrive` announces the floor, and the shaft's answer in `loadingGoods` decides whether the car
 * loads, goes on down or keeps rising. Loading and unloading wait on one shared timer.
 * `finishTrip` credits the storage and, under a manager, starts the next trip.
 */
#include "mine/elevator/ElevatorItem.hpp"

#include "config/constants/ApplicationCMD.hpp"
#include "config/tables/RuvidMetadataManager.hpp"
#include "framework/events/NResponder.hpp"
#include "mine/elevator/ElevatorCage.hpp"
#include "mine/stations/StationView.hpp"
#include "model/GameWorldModelLocator.hpp"

namespace ruvid::mine {

namespace {

/// With less room than this the car is full.
constexpr double leastRoom = 0.01;

constexpr Seconds hatchOpeningTime = 0.4s;
constexpr Seconds hatchClosingTime = 0.1s;

/// From the floor above; none for a floor that the mine lacks.
std::optional<int> distanceTo(int floor) {
    // A floor needs both a row in the table and a position in the scene. With rows for five floors
    // but three positions, floor 4 gives none, which keeps `ElevatorCage::moveTo` within its list.
    const auto& world = GameWorldModelLocator::instance();
    const auto* row = config::RuvidMetadataManager::instance().getMineShaft(world.curContinentId, floor);
    return row && floor <= std::ssize(world.mineWorkPosYList) ? std::optional(row->floorDistance())
                                                              : std::nullopt;
}

} // namespace

ElevatorItem::ElevatorItem(const StationView& station, ElevatorCage& cage)
    : m_station(station), m_cage(cage) {
    NResponder::add(ApplicationCMD::BOX_LOADINGGOODSE, {this, &ElevatorItem::loadingGoods});
}

bool ElevatorItem::initRun() {
    if (m_state != State::Idle || !m_nextHaulage || !distanceTo(1))
        return false;
    // A copy, so that an upgrade during the trip leaves the trip's own figures alone.
    m_haulage = *m_nextHaulage;
    next();
    return true;
}

void ElevatorItem::doStop() {
    // The timer and the cage's tween each hold a callback that would carry the trip on, so both
    // are ended before the state is reset.
    m_handling.stop();
    m_cage.park();
    m_state = State::Idle;
    m_floor = 0;
    setLoad(0);
}

void ElevatorItem::next() {
    if (distanceTo(m_floor + 1))
        runFloor(State::Descending, m_floor + 1);
    else
        back();
}

void ElevatorItem::back() {
    runFloor(State::Ascending, m_floor - 1);
}

void ElevatorItem::runFloor(State direction, int floor) {
    // State and floor are set at departure, because `arrive` reads them to learn where the car has
    // come and which way it was going.
    m_state = direction;
    m_floor = floor;
    // The surface has no row of its own, so the last leg up takes the distance of floor 1.
    const int distance = distanceTo(std::max(floor, 1)).value_or(0);
    const Seconds duration = m_haulage.travelTime(distance, m_station.skillFactors().moveSpeed);
    m_cage.moveTo(floor, duration, {this, &ElevatorItem::arrive});
    NResponder::dispatch(ApplicationCMD::ELEVATOR_CHILUN_YUNDONG, duration, direction == State::Ascending);
}

void ElevatorItem::arrive() {
    const bool goingUp = m_state == State::Ascending;
    if (!goingUp)
        m_cage.pullLever();

    // Read before the dispatch. A shaft that answers during it makes `back` set the floor from 1
    // to 0, and the car would then unload while still on its way.
    const bool atSurface = m_floor == 0;
    NResponder::dispatch(ApplicationCMD::ELEVATOR_ARRIVE, m_floor, goingUp);
    if (atSurface)
        unload();
}

void ElevatorItem::loadingGoods(const BigDecimal& inBox) {
    // On the way up the answer only serves to send the car on, whatever the box holds.
    if (m_state == State::Ascending)
        back();
    else if (inBox.isZero())
        next();
    else
        loadFrom(inBox);
}

void ElevatorItem::loadFrom(const BigDecimal& inBox) {
    // The capacity factor is read anew each time, so a lower one can make the room negative. The
    // check for a full car keeps that from being taken as a negative amount.
    const BigDecimal taken = isFull() ? 0 : room().min(inBox);
    // Full means that ore was left behind. With room for 30 and a box of 50 the car takes 30 and
    // turns back. With a box of 30 it goes on down, takes 0 from the next box that holds ore, and
    // turns back there.
    const bool full = taken < inBox;

    m_state = State::Loading;
    setLoad(m_load + taken);
    m_handling.start(m_haulage.handlingTime(taken, m_station.skillFactors().loadingSpeed),
                     {this, [this, taken, full] {
                          NResponder::dispatch(ApplicationCMD::ELEVATOR_LOADINGGOODSE, m_floor, taken);
                          full ? back() : next();
                      }});
}

BigDecimal ElevatorItem::room() const {
    return m_haulage.capacity * m_station.skillFactors().capacity - m_load;
}

bool ElevatorItem::isFull() const {
    return room() < leastRoom;
}

void ElevatorItem::unload() {
    // An empty car has nothing to wait for and ends its trip at once.
    if (m_load.isZero())
        return finishTrip();
    m_state = State::Unloading;
    m_cage.startUnloading();
    NResponder::dispatch(ApplicationCMD::ELEVATOR_ARRIVE_XIEHUO, hatchOpeningTime, false);
    m_handling.start(m_haulage.handlingTime(m_load), {this, &ElevatorItem::finishTrip});
}

void ElevatorItem::finishTrip() {
    auto& world = GameWorldModelLocator::instance();
    // Set through `setProperty`, since the storage's tag is bound to this value.
    world.setProperty(&GameWorldModelLocator::elevatorStorageVaule, *world.elevatorStorageVaule + m_load);
    setLoad(0);
    // Must come before `initRun`, which refuses to start unless the car is idle.
    m_state = State::Idle;
    m_cage.stopUnloading();
    NResponder::dispatch(ApplicationCMD::ELEVATOR_ARRIVE_XIEHUO, hatchClosingTime, true);
    if (m_station.isManaged())
        initRun();
}

void ElevatorItem::setLoad(BigDecimal ore) {
    m_load = std::move(ore);
    m_cage.showLoad(m_load);
}

} // namespace ruvid::mine
