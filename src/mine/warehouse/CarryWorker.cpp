/*
 * Moves one carrier through his trip as a chain of callbacks: a timer ends the waiting, loading
 * and unloading, and the figure's walk ends the two ways. Ore leaves the storage when loading
 * begins, and gold is credited after unloading. The route is fixed for the whole trip, while the
 * skill's factors are read anew at each step.
 */
#include "mine/warehouse/CarryWorker.hpp"

#include "mine/stations/StationView.hpp"
#include "mine/warehouse/CarrierFigure.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "model/shop/ItemModelLocator.hpp"

namespace ruvid::mine {

using Facing = CarrierFigure::Facing;

namespace {

// The first carrier's places. Each of the others starts a little later, and stops a little short.
constexpr double storageX = -20;
constexpr double homeX = 380;
// The carrier with index 2 loads at -20 + 20 = 0, rests at 380 - 20 = 360 and starts 2 * 500 ms =
// 1 s late.
constexpr double placeStagger = 10;
constexpr Milliseconds startStagger = 500ms;

} // namespace

CarryWorker::CarryWorker(const StationView& station, int index)
    : m_station(station), m_index(index), m_figure(add<CarrierFigure>()) {
    doStop();
}

bool CarryWorker::playCome() {
    if (m_state != State::Idle)
        return false;
    // Copied here, so that a level gained during a trip doesn't change its capacity, speed or
    // distance.
    m_route = m_nextRoute;
    m_state = State::Waiting;
    m_figure.face(Facing::Storage);
    m_wait.start(startStagger * m_index, {this, &CarryWorker::fetch});
    return true;
}

void CarryWorker::doStop() {
    m_wait.stop();
    m_figure.stand();
    m_figure.face(Facing::Warehouse);
    m_figure.setX(homeX - placeStagger * m_index);
    empty();
}

void CarryWorker::showGoods() {
    m_figure.showGoods(!m_load.isZero());
}

void CarryWorker::fetch() {
    m_state = State::Fetching;
    walkTo(storageX + placeStagger * m_index, {this, &CarryWorker::loadingGoods});
}

void CarryWorker::loadingGoods() {
    auto& world = GameWorldModelLocator::instance();
    const BigDecimal stored = *world.elevatorStorageVaule;
    if (stored <= 0) {
        // His state is still Fetching, so the chute doesn't count him as loading.
        arrived.emit();
        return playBack();
    }

    m_state = State::Loading;
    // With a capacity of 100 and a factor of 2, he takes 200 of 500 stored and leaves 300; of 150
    // he takes all.
    m_load = stored.min(m_route.haulage.capacity * m_station.skillFactors().capacity);
    // Taken off before the loading time runs, so that a carrier who arrives meanwhile can't take
    // the same ore.
    world.setProperty(&GameWorldModelLocator::elevatorStorageVaule, (stored - m_load).max(0));
    m_wait.start(handlingTime(), {this, &CarryWorker::playBack});
    // Sent after the state is set, since the listener counts the carriers who are Loading.
    arrived.emit();
}

void CarryWorker::playBack() {
    m_state = State::Returning;
    showGoods();
    m_figure.showAmount(m_load);
    m_figure.face(Facing::Warehouse);
    walkTo(homeX - placeStagger * m_index, {this, &CarryWorker::unload});
    left.emit();
}

void CarryWorker::unload() {
    m_state = State::Unloading;
    m_wait.start(handlingTime(), {this, &CarryWorker::deliver});
}

void CarryWorker::deliver() {
    if (!m_load.isZero()) {
        const double multiplier = ItemModelLocator::instance().getSpeedValue();
        LoginModelLocator::instance().credit(Currency::Gold, m_load * multiplier, Saved::Later);
        delivered.emit(m_load, multiplier);
    }
    // Comes after the payment, which needs the load, and before `playCome`, which refuses unless
    // he is Idle.
    empty();
    if (m_station.isManaged())
        playCome();
}

void CarryWorker::walkTo(double x, Callback<> onArrived) {
    // The time follows from the route's distance, not from the pixels covered, so the stagger in
    // places doesn't alter it.
    const Seconds duration = m_route.haulage.travelTime(m_route.distance, m_station.skillFactors().moveSpeed);
    m_figure.walkTo(x, duration, std::move(onArrived));
}

void CarryWorker::empty() {
    m_state = State::Idle;
    // Cleared before `showGoods`, which reads it.
    m_load = 0;
    showGoods();
    m_figure.showAmount(m_load);
}

Milliseconds CarryWorker::handlingTime() const {
    return m_route.haulage.handlingTime(m_load, m_station.skillFactors().loadingSpeed);
}

} // namespace ruvid::mine
