#include "engine/controls/scrolling/ScrollMotion.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace ruvid::engine {

namespace {

/// The share of a drag past the end that the content follows.
constexpr double elasticity = 0.33;

/// Rates per second: of the slowing of a throw, and of the spring that brings the content to rest.
constexpr double friction = 2.4;
constexpr double springRate = 18;

/// Speeds in units a second.
constexpr double restingSpeed = 12;
constexpr double rushingSpeed = 150;
constexpr double topSpeed = 9000;

constexpr double restingDistance = 0.25;

/// A throw has the finger's speed over this last stretch, so a finger that halted throws nothing.
constexpr Seconds throwWindow = 100ms;

} // namespace

void ScrollMotion::setLimit(double limit) {
    limit = std::max(limit, 0.0);
    if (limit == m_limit)
        return;
    m_limit = limit;
    if (m_destination)
        m_destination = clamped(*m_destination);
    if (!m_anchor)
        m_position = clamped(m_position);
}

void ScrollMotion::jumpTo(double position) {
    m_position = clamped(position);
    m_velocity = 0;
    m_destination.reset();
    m_anchor.reset();
}

void ScrollMotion::glideBy(double distance) {
    if (!m_anchor)
        m_destination = clamped(m_destination.value_or(m_position) + distance);
}

void ScrollMotion::grab(double finger, Seconds now) {
    m_velocity = 0;
    m_destination.reset();
    m_anchor = finger + clamped(m_position) + overshoot() / elasticity;
    m_trail.fill({finger, now});
}

void ScrollMotion::dragTo(double finger, Seconds now) {
    if (!m_anchor)
        return;
    const double wanted = *m_anchor - finger;
    m_position = std::lerp(clamped(wanted), wanted, elasticity);

    // A mouse reports far more often than a frame is shown; those reports would crowd the trail.
    if (now - m_trail[1].time >= throwWindow / m_trail.size())
        std::ranges::rotate(m_trail, m_trail.end() - 1);
    m_trail.front() = {finger, now};
}

void ScrollMotion::release(Seconds now) {
    if (!m_anchor)
        return;
    m_anchor.reset();
    m_velocity = overshoot() == 0 ? throwVelocity(now) : 0;
}

double ScrollMotion::throwVelocity(Seconds now) const {
    const auto oldestFirst = m_trail | std::views::reverse;
    const auto oldest = std::ranges::find_if(
        oldestFirst, [now](const Sample& sample) { return now - sample.time <= throwWindow; });
    if (oldest == oldestFirst.end() || oldest->time == now)
        return 0;
    const double seconds = (now - oldest->time).count();
    return std::clamp((oldest->finger - m_trail.front().finger) / seconds, -topSpeed, topSpeed);
}

bool ScrollMotion::isMoving() const {
    return !m_anchor && (m_velocity != 0 || m_destination || overshoot() != 0);
}

bool ScrollMotion::isRushing() const {
    return !m_destination && std::abs(m_velocity) > rushingSpeed;
}

void ScrollMotion::advance(Seconds elapsed) {
    if (!isMoving())
        return;
    if (!m_destination && overshoot() != 0)
        m_destination = clamped(m_position);

    const double seconds = elapsed.count();
    if (m_destination)
        springTo(*m_destination, seconds);
    else
        coast(seconds);
}

double ScrollMotion::clamped(double position) const {
    return std::clamp(position, 0.0, m_limit);
}

void ScrollMotion::coast(double seconds) {
    const double kept = std::exp(-friction * seconds);
    m_position += m_velocity * (1 - kept) / friction;
    m_velocity *= kept;
    if (overshoot() != 0) {
        // However long the frame was, the spring takes over at the very end.
        m_position = clamped(m_position);
        m_destination = m_position;
    } else if (std::abs(m_velocity) < restingSpeed) {
        m_velocity = 0;
    }
}

/// A critically damped spring, solved exactly so that the frame rate does not matter.
void ScrollMotion::springTo(double rest, double seconds) {
    const double offset = m_position - rest;
    const double drift = m_velocity + springRate * offset;
    const double kept = std::exp(-springRate * seconds);
    m_position = rest + (offset + drift * seconds) * kept;
    m_velocity = (m_velocity - springRate * drift * seconds) * kept;
    if (std::abs(m_position - rest) < restingDistance && std::abs(m_velocity) < restingSpeed)
        jumpTo(rest);
}

} // namespace ruvid::engine
