#include "support/layout/Layout.hpp"

#include <fmt/format.h>

namespace ruvid::support {

std::shared_ptr<const SimpleLayout> SimpleLayout::getInstance() {
    static const auto INSTANCE = std::make_shared<const SimpleLayout>();
    return INSTANCE;
}

std::string SimpleLayout::toSerializable(const LogEvent& event) const {
    return fmt::format("{} {} {}.{}({}) - {}", DateUtils::format(event.date), nameOf(event.level),
                       event.loggerName, event.callMethodName.value_or("null"), event.callLineNumber,
                       event.message);
}

} // namespace ruvid::support
