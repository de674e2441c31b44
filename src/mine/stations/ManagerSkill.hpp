#pragma once

#include "model/economy/SkillFactors.hpp"
#include "model/records/ManagerVO.hpp"
#include "platform/core/Signal.hpp"
#include "widgets/parts/CountDown.hpp"

namespace ruvid::protocol {
struct PsCfgDirector;
}

namespace ruvid::mine {

/// The skill of the manager at one station, as it goes round from ready to running, to cooling down and to
/// ready again.
///
/// The manager's record holds the moments at which a phase ends, so a phase outlasts the run. Only a skill
/// that ends before the player's eyes is followed by a cool-down.
class ManagerSkill : public Owner {
public:
    enum class Phase { Vacant, Ready, Running, Cooling };

    ManagerSkill();

    /// Takes up the phase that the record of a manager is in. 0 stands for no manager.
    void follow(int managerId);

    /// Begins a whole run, whatever the phase. Ignored while the scene is being dragged.
    void startBuffHandler();

    [[nodiscard]] Phase phase() const { return m_phase; }

    /// The manager's template; null while the post is vacant.
    [[nodiscard]] const protocol::PsCfgDirector* director() const { return m_director; }

    /// What the skill does to the station now.
    [[nodiscard]] model::SkillFactors factors() const;

    /// "04:59" while the phase is one that ends; else empty.
    [[nodiscard]] std::string timeLeft() const;

    /// The phase has been worked out anew, and may be another.
    Signal<> updated;

    /// About once a second while time is left.
    Signal<> ticked;

private:
    void onStartBuff(int managerId);
    void enter(Phase phase, std::int64_t seconds = 0);
    void endPhase();
    void store(PersistentTime skillEnd, PersistentTime coolDownEnd);
    void tick(std::int64_t secondsLeft);

    int m_managerId = 0;
    const protocol::PsCfgDirector* m_director = nullptr;
    Phase m_phase = Phase::Vacant;
    CountDown m_countDown;
    std::int64_t m_secondsLeft = 0;
};

} // namespace ruvid::mine
