#include "platform/core/Signal.hpp"

#include "platform/core/ScopeExit.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace ruvid::platform::detail {

struct SignalBase::Listeners {
    std::vector<CallbackTarget> slots;
    /// The walks in progress. They go by index, so emptied slots stay until the last one has ended.
    int walks = 0;

    /// Drops the listeners that match, and those whose owner has died.
    template <typename Predicate>
    void drop(Predicate matches) {
        // What a listener captured may come back to this signal as it dies, so it dies outside the list.
        ++walks;
        for (std::size_t index = 0; index < slots.size(); ++index)
            if (!slots[index] || matches(slots[index]))
                std::exchange(slots[index], {});
        if (--walks == 0)
            std::erase_if(slots, [](const CallbackTarget& slot) { return !slot && !slot.owner(); });
    }

    void compact() {
        drop([](const CallbackTarget&) { return false; });
    }
};

SignalBase::SignalBase() = default;

SignalBase::~SignalBase() {
    clear();
}

void SignalBase::add(const CallbackTarget& listener) {
    if (!m_listeners)
        m_listeners = std::make_shared<Listeners>();
    m_listeners->compact();
    auto& slots = m_listeners->slots;
    if (listener && std::ranges::find(slots, listener) == slots.end())
        slots.push_back(listener);
}

void SignalBase::remove(const CallbackTarget& listener) {
    if (const auto listeners = m_listeners)
        listeners->drop([&](const CallbackTarget& slot) { return slot == listener; });
}

void SignalBase::disconnectAll(const Owner* owner) {
    if (const auto listeners = m_listeners)
        listeners->drop([&](const CallbackTarget& slot) { return slot.owner() == owner; });
}

void SignalBase::clear() {
    if (const auto listeners = m_listeners)
        listeners->drop([](const CallbackTarget&) { return true; });
}

bool SignalBase::empty() const {
    return !m_listeners ||
           std::ranges::none_of(m_listeners->slots, [](const CallbackTarget& slot) { return bool(slot); });
}

void SignalBase::visit(Visitor visitor, void* context) const {
    const auto listeners = m_listeners;
    if (!listeners)
        return;

    ++listeners->walks;
    const ScopeExit finish([&] {
        --listeners->walks;
        listeners->compact();
    });
    const auto& slots = listeners->slots;
    for (std::size_t index = 0, count = slots.size(); index < count; ++index)
        if (slots[index])
            visitor(slots[index], context);
}

} // namespace ruvid::platform::detail
