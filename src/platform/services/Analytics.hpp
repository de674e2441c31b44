#pragma once

#include "platform/core/Signal.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace ruvid::platform {

/// The analytics service.
/// A desktop has none: unless one was installed in `SingletonFactory` first, every event is dropped.
class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static Analytics& instance();

    virtual ~Analytics() = default;

    /// False when the service's configuration file is missing.
    virtual bool initialize() = 0;

    virtual void setLoggerLevel(int level) = 0;
    virtual void startAnalytics() = 0;
    virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;

    /// The service's own diagnostics: the extension, the class and the message.
    Signal<std::string_view, std::string_view, std::string_view> diagnosed;
};

} // namespace ruvid::platform
