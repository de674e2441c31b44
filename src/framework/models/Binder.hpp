#pragma once

#include "platform/core/Signal.hpp"

#include <vector>

namespace ruvid::framework {

/// Remembers which properties of one model have been bound, so that they can be let go of all at once.
class Binder {
public:
    using Targets = platform::detail::SignalBase;

    Binder() = default;

    // Bindings belong to one model, so a copy starts without any.
    Binder(const Binder&) {}
    Binder& operator=(const Binder&) = delete;
    ~Binder();

    /// Unbinds `target` from every model there is.
    static void remove(const Owner* target);

    void track(Targets& property);
    void unbind(const Owner* target);
    void dispose();

    /// Called after a bound property has changed and its targets have heard of it.
    Callback<> onChange;

private:
    void leaveRegistry();

    std::vector<Targets*> m_properties;
};

} // namespace ruvid::framework
