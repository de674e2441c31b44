#pragma once

#include "engine/animation/AnimationClock.hpp"
#include "engine/animation/Tween.hpp"

#include <array>
#include <bitset>

namespace ruvid::engine {

/// What a `Tween` is a handle to: steps that run one after another on the animation clock.
class Timeline : public std::enable_shared_from_this<Timeline>, private Animated {
public:
    struct Step {
        Seconds duration{};
        TweenValues values;
        bool relative = false;
        Ease ease = Ease::QuadOut;
        Callback<> onComplete;
    };

    /// A number that the first step moves, in place of an object's properties.
    struct Number {
        double from = 0;
        double to = 0;
        Callback<void(double)> apply;
    };

    Timeline(DisplayObject& object, Step first);
    Timeline(Number number, Seconds duration);

    [[nodiscard]] bool moves(const DisplayObject& object) const { return m_object == &object && isRunning(); }
    [[nodiscard]] bool isRunning() const;

    void append(Step step) { m_steps.push_back(std::move(step)); }
    [[nodiscard]] Step& lastStep() { return m_steps.back(); }
    void setDelay(Seconds delay) { m_time = -delay; }
    void setOnUpdate(Callback<> onUpdate) { m_onUpdate = std::move(onUpdate); }
    void repeat() { m_repeats = true; }
    void cancel();

private:
    static constexpr std::size_t propertyCount = 8;
    using Properties = std::bitset<propertyCount>;

    void advance(Seconds elapsed) override;
    void beginStep();
    void showProgress(double progress);
    void endStep();
    void giveUp(Properties taken);

    DisplayObject* m_object = nullptr;
    std::weak_ptr<const void> m_objectLifetime;
    Number m_number;
    std::vector<Step> m_steps;
    Callback<> m_onUpdate;
    std::size_t m_step = 0;
    Seconds m_time{}; ///< Into the current step; negative during the delay.
    Properties m_moving;
    std::array<double, propertyCount> m_from{};
    std::array<double, propertyCount> m_to{};
    bool m_stepBegun = false;
    bool m_repeats = false;
    bool m_ended = false;
};

/// Holds the running timelines.
struct Timelines : Singleton<Timelines> {
    std::vector<std::shared_ptr<Timeline>> running;
};

} // namespace ruvid::engine
