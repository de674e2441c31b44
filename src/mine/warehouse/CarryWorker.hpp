#pragma once

#include "engine/display/Sprite.hpp"
#include "mine/stations/Haulage.hpp"
#include "platform/core/Timer.hpp"

namespace ruvid::mine {

class CarrierFigure;
class StationView;

/// One carrier. He walks to the elevator's storage, takes what his cart holds, brings it to the warehouse and
/// turns it into cash.
///
///     Idle -> Waiting -> Fetching -> Loading -> Returning -> Unloading -> Idle, or Waiting under a manager
///
/// From an empty storage he returns at once.
class CarryWorker : public Sprite {
public:
    enum class State { Idle, Waiting, Fetching, Loading, Returning, Unloading };

    /// What a carrier does at the warehouse's level.
    struct Route {
        Haulage haulage;
        double distance = 0;
    };

    /// His `index` in the crew keeps him apart from the others. The station must outlive him.
    CarryWorker(const StationView& station, int index);

    [[nodiscard]] State state() const { return m_state; }

    [[nodiscard]] CarrierFigure& figure() const { return m_figure; }

    /// Holds from the next trip on.
    void setRoute(Route route) { m_nextRoute = std::move(route); }

    /// Starts a trip, unless he is on one. Tells whether it did.
    bool playCome();

    /// Ends the trip at once. The load is lost.
    void doStop();

    /// Shows the ore that he is loading or carrying in his cart.
    void showGoods();

    /// He is at the storage, and has begun to load unless it is empty.
    Signal<> arrived;

    /// He has left the storage.
    Signal<> left;

    /// With the ore that has become cash, and the multiplier that it was paid at.
    Signal<const BigDecimal&, double> delivered;

private:
    void fetch();
    void loadingGoods();
    void playBack();
    void unload();
    void deliver();
    void walkTo(double x, Callback<> onArrived);
    void empty();
    [[nodiscard]] Milliseconds handlingTime() const;

    const StationView& m_station;
    int m_index;
    CarrierFigure& m_figure;
    Route m_nextRoute;
    Route m_route;
    State m_state = State::Idle;
    BigDecimal m_load;
    platform::Timer m_wait;
};

} // namespace ruvid::mine
