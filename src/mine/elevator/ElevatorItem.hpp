#pragma once

#include "mine/stations/Haulage.hpp"
#include "platform/core/Timer.hpp"

namespace ruvid::mine {

class ElevatorCage;
class StationView;

/// The trips of the elevator's car. It goes down floor by floor and loads at each shaft, turns back when it
/// is full or has been to the last one, and unloads into the storage at the surface.
///
///     Idle -> Descending <-> Loading -> Ascending -> Unloading -> Idle, or Descending under a manager
///
/// It meets the shafts only on the event bus: each answers `ELEVATOR_ARRIVE` with `BOX_LOADINGGOODSE`, and is
/// told by `ELEVATOR_LOADINGGOODSE` what was taken.
class ElevatorItem : public Owner {
public:
    enum class State { Idle, Descending, Loading, Ascending, Unloading };

    /// Both must outlive the item.
    ElevatorItem(const StationView& station, ElevatorCage& cage);

    [[nodiscard]] State state() const { return m_state; }

    /// Holds from the next trip on.
    void setHaulage(Haulage haulage) { m_nextHaulage = std::move(haulage); }

    /// Starts a trip, unless one is under way. Tells whether it did.
    bool initRun();

    /// Ends the trip at once. The load is lost.
    void doStop();

private:
    void next();
    void back();
    void runFloor(State direction, int floor);
    void arrive();
    void loadingGoods(const BigDecimal& inBox);
    void loadFrom(const BigDecimal& inBox);
    [[nodiscard]] BigDecimal room() const;
    [[nodiscard]] bool isFull() const;
    void unload();
    void finishTrip();
    void setLoad(BigDecimal ore);

    const StationView& m_station;
    ElevatorCage& m_cage;
    std::optional<Haulage> m_nextHaulage;
    Haulage m_haulage;
    State m_state = State::Idle;
    /// Where the car is, or is heading. The surface is 0.
    int m_floor = 0;
    BigDecimal m_load;
    platform::Timer m_handling;
};

} // namespace ruvid::mine
