#include "platform/core/Signal.hpp"

#include "platform/core/ScopeExit.hpp"

#include <algorithm>
#include <vector>

namespace ruvid::platform::detail {

struct SignalBase::Listeners {
    std::vector<CallbackTarget> slots;
    int emissions = 0;

    template <typename Predicate>
    void drop(Predicate matches) {
        for (auto& slot : slots)
            if (matches(slot))
                slot = {};
        compact();
    }

    // An emission walks the slots by index, so emptied ones stay until it has ended.
    void compact() {
        if (emissions == 0)
            std::erase_if(slots, [](const CallbackTarget& slot) { return !slot; });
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
    if (m_listeners)
        m_listeners->drop([&](const CallbackTarget& slot) { return slot == listener; });
}

void SignalBase::disconnectAll(const Owner* owner) {
    if (m_listeners)
        m_listeners->drop([&](const CallbackTarget& slot) { return slot.owner() == owner; });
}

void SignalBase::clear() {
    if (m_listeners)
        m_listeners->drop([](const CallbackTarget&) { return true; });
}

bool SignalBase::empty() const {
    return !m_listeners ||
           std::ranges::none_of(m_listeners->slots, [](const CallbackTarget& slot) { return bool(slot); });
}

void SignalBase::visit(Visitor visitor, void* context) const {
    const auto listeners = m_listeners;
    if (!listeners)
        return;

    ++listeners->emissions;
    const ScopeExit finish([&] {
        --listeners->emissions;
        listeners->compact();
    });
    const auto& slots = listeners->slots;
    for (std::size_t index = 0, count = slots.size(); index < count; ++index)
        if (slots[index])
            visitor(slots[index], context);
}

} // namespace ruvid::platform::detail
