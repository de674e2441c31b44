#pragma once

#include "platform/core/Time.hpp"

#include <array>
#include <optional>

namespace ruvid::engine {

/// How scrolled content moves along one axis: it follows a finger, stretches past its ends, coasts after a
/// throw and springs back. Positions run from 0 to `limit`.
class ScrollMotion {
public:
    [[nodiscard]] double position() const { return m_position; }
    [[nodiscard]] double limit() const { return m_limit; }
    void setLimit(double limit);

    /// Stops all motion.
    void jumpTo(double position);

    /// Glides by `distance`, on top of a glide that is under way.
    void glideBy(double distance);

    /// A finger takes hold at `finger`, a coordinate on this axis.
    void grab(double finger, Seconds now);
    void dragTo(double finger, Seconds now);
    void release(Seconds now);

    /// Whether `advance` has work to do.
    [[nodiscard]] bool isMoving() const;

    /// Whether it moves so quickly that a touch is meant to stop it, and not for what lies beneath.
    [[nodiscard]] bool isRushing() const;

    void advance(Seconds elapsed);

private:
    struct Sample {
        double finger = 0;
        Seconds time{};
    };

    [[nodiscard]] double clamped(double position) const;
    [[nodiscard]] double overshoot() const { return m_position - clamped(m_position); }
    [[nodiscard]] double throwVelocity(Seconds now) const;
    void coast(double seconds);
    void springTo(double rest, double seconds);

    double m_position = 0;
    double m_limit = 0;
    double m_velocity = 0;
    std::optional<double> m_destination;
    /// While a finger holds on: its coordinate plus the position, stretching aside.
    std::optional<double> m_anchor;
    /// The finger's last places, the newest first.
    std::array<Sample, 8> m_trail;
};

} // namespace ruvid::engine
