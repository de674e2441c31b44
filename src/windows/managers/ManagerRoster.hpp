#pragma once

#include "windows/managers/Manager.hpp"

namespace ruvid::windows {

/// The rules by which a station of the shown mine gets and loses managers. All shafts share one waiting list
/// and one price.
///
/// Every change is saved, and announced with `MANAGER_CHANGE` or `MANAGER_DELETE`.
class ManagerRoster {
public:
    enum class Refund { Half, Full };

    explicit ManagerRoster(StationId station = {}) : m_station(station) {}

    [[nodiscard]] StationId station() const { return m_station; }

    /// Those with a skill of that effect, in the order in which they began to wait.
    [[nodiscard]] std::vector<Manager> waiting(DirectorEffectType effect) const;

    /// None when the tables have no manager for this kind of station.
    [[nodiscard]] std::optional<BigDecimal> hirePrice() const;

    /// Draws a manager, who takes the station if it is vacant and else waits. None when the cash is short.
    std::optional<Manager> hire() const;

    /// Gives the station to a waiting manager, in place of the one it has.
    void assign(int managerId) const;

    /// Sends the station's manager to wait. A running skill is lost, and its cool-down begins.
    void unassign() const;

    /// Pays for a manager only as long as that one is waiting, and so only once.
    static void sell(int managerId, Refund refund);

private:
    void announceChange() const;

    StationId m_station;
};

} // namespace ruvid::windows
