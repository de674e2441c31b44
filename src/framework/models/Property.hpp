#pragma once

#include "platform/core/Signal.hpp"

#include <string>
#include <utility>

namespace ruvid::framework {

/// A field of a `Model` that views can follow. Anyone reads it; it is written and bound through its model.
template <typename T>
class Property {
public:
    /// Takes none, one or both of the new and the previous value.
    using Listener = Callback<void(const T&, const T&)>;

    Property() = default;
    Property(T value) : m_value(std::move(value)) {}

    // Views follow one field, so a copy starts without any.
    Property(const Property& other) : m_value(other.m_value) {}
    Property& operator=(const Property&) = delete;

    [[nodiscard]] const T& get() const { return m_value; }
    const T& operator*() const { return m_value; }
    const T* operator->() const { return &m_value; }
    operator const T&() const { return m_value; }

private:
    friend class Model;

    /// Numbers and texts are compared. Anything else, such as an amount, is new each time it is set.
    [[nodiscard]] bool holds(const T& value) const {
        if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string>)
            return m_value == value;
        else
            return false;
    }

    [[nodiscard]] bool isBoundTo(const Owner* target) const {
        bool found = false;
        m_targets.forEach([&](const Listener& listener) { found |= listener.owner() == target; });
        return found;
    }

    T m_value{};
    Signal<const T&, const T&> m_targets;
};

} // namespace ruvid::framework

namespace ruvid {
using framework::Property;
}
