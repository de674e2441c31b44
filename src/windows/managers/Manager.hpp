#pragma once

#include "model/records/ManagerVO.hpp"
#include "model/records/MineState.hpp"
#include "protocol/tables/ManagerRows.hpp"

#include <optional>

namespace ruvid::windows {

/// Where a manager's skill stands in its round.
struct SkillStatus {
    enum class Phase { Ready, Running, Cooling };

    Phase phase = Phase::Ready;
    std::int64_t secondsLeft = 0;
};

/// A hired manager as the windows see one: the record at the moment it was read, with its template.
struct Manager {
    /// None for an id without a record. `post` is the station that the manager runs, if any.
    [[nodiscard]] static std::optional<Manager> find(int managerId, std::optional<StationId> post = {});

    /// The manager of a station of the shown mine.
    [[nodiscard]] static std::optional<Manager> at(StationId station);

    [[nodiscard]] int id() const { return record.managerId; }
    [[nodiscard]] SkillStatus skill() const;

    /// Has the manager's slot in the scene start the skill, if it is ready. The slot also ends it, and begins
    /// the cool-down.
    void startSkill() const;

    model::ManagerVO record;
    /// Null when the tables lack the template.
    const protocol::PsCfgDirector* director = nullptr;
    std::optional<StationId> post;
};

} // namespace ruvid::windows
