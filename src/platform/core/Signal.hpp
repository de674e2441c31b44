#pragma once

#include "platform/core/Callback.hpp"

namespace ruvid::platform {

namespace detail {

/// The listeners of a signal, whatever its arguments.
class SignalBase {
public:
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

    /// Drops every listener that belongs to `owner`.
    void disconnectAll(const Owner* owner);
    void clear();
    [[nodiscard]] bool empty() const;

protected:
    using Visitor = void (*)(const CallbackTarget& listener, void* context);

    SignalBase();
    ~SignalBase();

    void add(const CallbackTarget& listener);
    void remove(const CallbackTarget& listener);
    void visit(Visitor visitor, void* context) const;

private:
    struct Listeners;
    std::shared_ptr<Listeners> m_listeners;
};

} // namespace detail

/// A list of callbacks that an object calls, in the order of connection, when something happens to it.
///
/// A listener may do anything, even destroy the signal. One that is disconnected during an emission is not
/// called by it; one that is connected during an emission waits for the next. Emitting allocates nothing.
template <typename... Args>
class Signal : public detail::SignalBase {
public:
    using Listener = Callback<void(Args...)>;

    /// Connecting a listener again changes nothing.
    void connect(const Listener& listener) { add(listener); }
    void disconnect(const Listener& listener) { remove(listener); }

    void emit(Args... args) const {
        forEach([&](const Listener& listener) { listener(args...); });
    }

    /// An emission in which `call` does the calling.
    template <typename Call>
    void forEach(Call call) const {
        visit([](const detail::CallbackTarget& listener,
                 void* context) { (*static_cast<Call*>(context))(Listener(listener)); },
              &call);
    }
};

} // namespace ruvid::platform

namespace ruvid {
using platform::Signal;
}
