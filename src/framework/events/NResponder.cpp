/*
 * Passes the bus's static calls on to the NResponderCore singleton and holds the state that
 * decides whether a registration may be called. The core asks isLive() and matches() as it walks
 * its lists; a dispatch then reaches perform(), which asks isDue() first and calls noteCall() once
 * the listener has returned. The target is kept as a pointer for comparison and as a lifetime that
 * tells when it has gone.
 */
#include "framework/events/NResponder.hpp"

#include "framework/events/NIdentifier.hpp"
#include "framework/events/NResponderCore.hpp"
#include "platform/core/Clock.hpp"

namespace ruvid::framework {

namespace {

/// Owns the connection to a signal: it falls silent with the last registration that shares this.
struct Relay final : Owner {};

} // namespace

NResponder::NResponder(const Action& action, const ResponderOptions& options)
    : replies(options.replies),
      delay(options.delay),
      order(options.order),
      m_action(action),
      m_target(options.target) {
    if (m_target)
        m_targetLifetime = m_target->lifetime();
}

void NResponder::enter(std::shared_ptr<NResponder> responder) {
    NResponderCore::instance().add(std::move(responder));
}

void NResponder::rememberCommand(const NResponder& responder) {
    NResponderCore::instance().rememberCommand(responder);
}

bool NResponder::removeCommand(const Action& action, const Owner* target) {
    return NResponderCore::instance().removeCommand(action, target);
}

bool NResponder::remove(const Criteria& criteria) {
    // Destructors remove their listeners, also after the bus has gone.
    auto* core = SingletonFactory::find<NResponderCore>();
    return core && core->remove(criteria);
}

bool NResponder::has(const Criteria& criteria) {
    return NResponderCore::instance().has(criteria);
}

void NResponder::visit(const Action& action, const Owner* target, Visitor visitor) {
    NResponderCore::instance().dispatch(action, target, visitor);
}

void NResponder::stopPropagate() {
    NResponderCore::instance().stopPropagate();
}

const NResponder* NResponder::currentNResponder() {
    return NResponderCore::instance().current();
}

std::optional<Action> NResponder::currentAction() {
    const NResponder* current = currentNResponder();
    return current ? std::optional(current->m_action) : std::nullopt;
}

const Owner* NResponder::currentTarget() {
    const NResponder* current = currentNResponder();
    return current ? current->m_target : nullptr;
}

// With the action numbered 1 and the target 2, the hash is 1 << 8 | 2 = 258. A target that has
// died counts as none.
std::uint32_t NResponder::hash() const {
    const std::uint32_t actionId = NIdentifier::from(m_action.name());
    return actionId << 8 | NIdentifier::from(m_targetLifetime);
}

const Owner* NResponder::becomeNative() {
    // This registration is in the list already but has no relay yet, so only another one can be
    // found. Sharing that relay avoids a second connection, which would dispatch the event twice
    // per emission.
    m_relay = NResponderCore::instance().findRelay(m_action, m_target);
    if (m_relay)
        return nullptr;
    m_relay = std::make_shared<Relay>();
    return m_relay.get();
}

bool NResponder::isDue(bool waitDelay) const {
    if (waitDelay && paused)
        return false;
    // With a delay of 2 s and the last call at 10 s, it is due again from 12 s on.
    return !m_lastCall || delay <= 0s || platform::Clock::instance().uptime() >= *m_lastCall + delay;
}

void NResponder::noteCall() {
    m_lastCall = platform::Clock::instance().uptime();
}

bool NResponder::isLive() const {
    return !m_removed && listener() && (!m_target || !m_targetLifetime.expired());
}

bool NResponder::matches(const Criteria& criteria) const {
    const auto& [action, wanted, owner, target] = criteria;
    // The first test makes empty criteria match nothing, so removeAll(nullptr) removes nothing.
    return (action || wanted || owner || target) && isLive() && (!action || *action == m_action) &&
           (!wanted || *wanted == listener()) && (!owner || owner == listener().owner()) &&
           (!target || target == m_target);
}

} // namespace ruvid::framework
