#pragma once

#include "widgets/parts/CountDown.hpp"
#include "widgets/parts/DialogParts.hpp"
#include "windows/managers/Manager.hpp"

namespace ruvid::windows {

/// The line under a manager's skill: how long it lasts while it is ready, a green bar that empties while it
/// runs, and one that fills while it cools down.
class SkillMeter : public Sprite {
public:
    explicit SkillMeter(double width);

    void show(const Manager& manager);

    /// "Duration:60s".
    [[nodiscard]] static std::string durationOf(const protocol::PsCfgDirector& director);

    /// The time that it counted has run out: the manager is to be read and shown again.
    Signal<> ranOut;

protected:
    void onRemovedFromStage() override { m_countDown.stop(); }

private:
    void showSecondsLeft(std::int64_t seconds);

    const protocol::PsCfgDirector* m_director = nullptr;
    SkillStatus::Phase m_phase = SkillStatus::Phase::Ready;
    CountDown m_countDown;

    GLabel* m_duration;
    GProgressBar* m_runningBar;
    GProgressBar* m_coolingBar;
    GLabel* m_barText;
};

} // namespace ruvid::windows
