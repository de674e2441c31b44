#pragma once

#include "framework/events/Event.hpp"
#include "platform/core/Signal.hpp"
#include "platform/core/Time.hpp"

#include <optional>

namespace ruvid::framework {

struct ResponderOptions {
    /// How often the listener is called before it is removed; 0 is without end.
    unsigned replies = 0;
    /// The least time between two calls.
    Seconds delay{};
    /// Lower orders are called first.
    unsigned order = 0;
    /// With a target, the listener hears only what is dispatched to that target.
    const Owner* target = nullptr;
};

/// A class of which the bus makes, for each event, an instance to `execute` with the event's values.
template <typename Command, typename... Args>
concept ICommand = requires(Args... args) {
    Command().execute(args...);
};

template <typename... Args>
class Responder;

/// The event bus, through which modules tell each other what happened. An instance is one registration.
///
///     NResponder::add(ApplicationCMD::ELEVATOR_ARRIVE, {this, &WorkItem::handOver});
///     NResponder::dispatch(ApplicationCMD::ELEVATOR_ARRIVE, floor, true);
///
/// A registration ends with its listener's owner. Listeners may dispatch, add and remove: one that is removed
/// before its turn is not called, and one that is added is still reached. Dispatching allocates nothing.
class NResponder {
public:
    using AnyListener = platform::detail::CallbackTarget;

    /// Registrations match when they agree with all that is given. With nothing given, none does.
    struct Criteria {
        std::optional<Action> action;
        const AnyListener* listener = nullptr;
        /// Whose listener it is.
        const Owner* owner = nullptr;
        const Owner* target = nullptr;
    };

    /// Adding a listener again replaces its options, and keeps its place in the order.
    template <typename... Args>
    static std::shared_ptr<Responder<Args...>> add(const Event<Args...>& event,
                                                   typename Event<Args...>::Listener listener,
                                                   const ResponderOptions& options = {}) {
        auto responder = std::make_shared<Responder<Args...>>(event, std::move(listener), options);
        enter(responder);
        return responder;
    }

    /// Dispatches `event` to `target` whenever its `signal` is emitted, for as long as such a registration
    /// lasts.
    template <typename... Args>
    static auto addNative(const Owner& target, Signal<Args...>& signal, const Event<Args...>& event,
                          typename Event<Args...>::Listener listener, ResponderOptions options = {}) {
        options.target = &target;
        auto responder = add(event, std::move(listener), options);
        if (const Owner* relay = responder->becomeNative())
            signal.connect({relay, [event, &target](Args... args) { dispatchTo(&target, event, args...); }});
        return responder;
    }

    template <typename Command, typename... Args>
    requires ICommand<Command, Args...>
    static auto addCommand(const Event<Args...>& event, const ResponderOptions& options = {}) {
        auto responder = add(
            event, [](Args... args) { Command().execute(args...); }, options);
        rememberCommand(*responder);
        return responder;
    }

    /// Removes the command that was added last for the action.
    static bool removeCommand(const Action& action, const Owner* target = nullptr);

    template <typename... Args>
    static bool remove(const Event<Args...>& event, const typename Event<Args...>::Listener& listener) {
        return remove({.action = event, .listener = &listener});
    }
    static bool remove(const Criteria& criteria);

    /// Removes every listener that belongs to `owner`.
    static bool removeAll(const Owner* owner) { return remove({.owner = owner}); }

    template <typename... Args>
    static bool has(const Event<Args...>& event, const typename Event<Args...>::Listener& listener) {
        return has({.action = event, .listener = &listener});
    }
    static bool has(const Criteria& criteria);

    template <typename... Args>
    static void dispatch(const Event<Args...>& event, std::type_identity_t<Args>... args) {
        dispatchTo(nullptr, event, args...);
    }

    template <typename... Args>
    static void dispatchTo(const Owner* target, const Event<Args...>& event,
                           std::type_identity_t<Args>... args) {
        auto perform = [&](NResponder& responder) {
            return static_cast<Responder<Args...>&>(responder).perform(args..., true);
        };
        visit(event, target, {&perform, [](void* function, NResponder& responder) {
                                  return (*static_cast<decltype(perform)*>(function))(responder);
                              }});
    }

    /// Ends the dispatches in progress once their current listeners return.
    static void stopPropagate();

    /// The registration that the innermost dispatch is visiting; none outside of a dispatch.
    static const NResponder* currentNResponder();
    static std::optional<Action> currentAction();
    static const Owner* currentTarget();

    virtual ~NResponder() = default;

    [[nodiscard]] const Action& action() const { return m_action; }
    [[nodiscard]] virtual const AnyListener& listener() const = 0;
    [[nodiscard]] const Owner* target() const { return m_target; }
    [[nodiscard]] bool isNative() const { return m_relay != nullptr; }

    /// The same for all registrations of one action and target.
    [[nodiscard]] std::uint32_t hash() const;

    unsigned replies;
    Seconds delay;
    unsigned order;
    bool paused = false;

protected:
    NResponder(const Action& action, const ResponderOptions& options);

    [[nodiscard]] bool isDue(bool waitDelay) const;
    void noteCall();

private:
    friend class NResponderCore;

    /// Calls one registration with the values of a dispatch, and tells whether it did.
    struct Visitor {
        void* function;
        bool (*call)(void* function, NResponder& responder);
    };

    static void enter(std::shared_ptr<NResponder> responder);
    static void rememberCommand(const NResponder& responder);
    static void visit(const Action& action, const Owner* target, Visitor visitor);

    /// Gives the owner for a new connection to the signal; none if this action and target have one already.
    const Owner* becomeNative();

    [[nodiscard]] bool isLive() const;
    [[nodiscard]] bool matches(const Criteria& criteria) const;

    Action m_action;
    const Owner* m_target;
    std::weak_ptr<const void> m_targetLifetime;
    std::shared_ptr<Owner> m_relay;
    std::optional<Milliseconds> m_lastCall;
    bool m_removed = false;
};

/// A registration together with the types of its values.
template <typename... Args>
class Responder final : public NResponder {
public:
    Responder(const Event<Args...>& event, Callback<void(Args...)> listener, const ResponderOptions& options)
        : NResponder(event, options), m_listener(std::move(listener)) {}

    [[nodiscard]] const AnyListener& listener() const override { return m_listener; }

    /// Calls the listener unless its delay is still running, or it is paused and `waitDelay` is set.
    bool perform(Args... args, bool waitDelay = false) {
        if (!isDue(waitDelay))
            return false;
        m_listener(args...);
        noteCall();
        return true;
    }

private:
    Callback<void(Args...)> m_listener;
};

} // namespace ruvid::framework

namespace ruvid {
using framework::NResponder;
}
