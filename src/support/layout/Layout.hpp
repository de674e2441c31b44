#pragma once

#include "support/logging/LogEvent.hpp"

#include <memory>

namespace ruvid::support {

/// Turns an event into a line.
class Layout {
public:
    virtual ~Layout() = default;
    [[nodiscard]] virtual std::string toSerializable(const LogEvent& event) const = 0;
};

/// "2024-03-05 07:08:09 WARN name.method(12) - message"
class SimpleLayout final : public Layout {
public:
    /// It has no state, so one serves all appenders.
    static std::shared_ptr<const SimpleLayout> getInstance();

    [[nodiscard]] std::string toSerializable(const LogEvent& event) const override;
};

} // namespace ruvid::support
