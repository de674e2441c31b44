#include "support/layout/Layout.hpp"

#include <fmt/format.h>

namespace ruvid::support {

std::string SimpleLayout::toSerializable(const LogEvent& event) const {
    return fmt::format("{} {} {}.{}({}) - {}", DateUtils::format(event.date), nameOf(event.level),
                       event.loggerName, event.callMethodName.value_or("null"), event.callLineNumber,
                       event.message);
}

} // namespace ruvid::support
