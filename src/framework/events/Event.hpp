#pragma once

#include "platform/core/Callback.hpp"

#include <string_view>

namespace ruvid::framework {

/// The name of something that is announced on the bus, whatever values travel with it.
class Action {
public:
    [[nodiscard]] constexpr std::string_view name() const { return m_name; }

    bool operator==(const Action&) const = default;

protected:
    constexpr Action(std::string_view name, const void* signature) : m_signature(signature), m_name(name) {}

private:
    /// Keeps two events apart that share a name but not their values.
    const void* m_signature;
    std::string_view m_name;
};

/// An action together with the types of its values, so that a listener which cannot take them does not
/// compile.
///
///     static constexpr Event<int, bool> ELEVATOR_ARRIVE{"ApplicationCMD_ELEVATOR_ARRIVE"};
template <typename... Args>
class Event : public Action {
public:
    using Listener = Callback<void(Args...)>;

    consteval explicit Event(std::string_view name) : Action(name, &signature) {}

private:
    static inline char signature = 0;
};

} // namespace ruvid::framework

namespace ruvid {
using framework::Event;
}
