#pragma once

#include "support/logging/LogEvent.hpp"
#include "support/logging/Message.hpp"

#include <source_location>

namespace ruvid::support {

/// A named source of log events. A call below its level costs nothing but the test.
///
///     logger.debug("dug {} on floor {}", ore, floor);
class Logger {
public:
    /// The pattern of a message, which notes where it was written.
    struct Pattern {
        Pattern(const char* text, std::source_location caller = std::source_location::current())
            : text(text ? text : "null"), caller(caller) {}

        std::string_view text;
        std::source_location caller;
    };

    virtual ~Logger() = default;

    [[nodiscard]] virtual const std::string& name() const = 0;

    void trace(Pattern pattern, const auto&... arguments) const {
        log(LogLevel::TRACE, pattern, arguments...);
    }
    void debug(Pattern pattern, const auto&... arguments) const {
        log(LogLevel::DEBUG, pattern, arguments...);
    }
    void info(Pattern pattern, const auto&... arguments) const { log(LogLevel::INFO, pattern, arguments...); }
    void warn(Pattern pattern, const auto&... arguments) const { log(LogLevel::WARN, pattern, arguments...); }
    void error(Pattern pattern, const auto&... arguments) const {
        log(LogLevel::ERROR, pattern, arguments...);
    }

private:
    void log(LogLevel level, const Pattern& pattern, const auto&... arguments) const {
        if (isEnabled(level))
            write(level, pattern, {LogArgument(arguments)...});
    }

    [[nodiscard]] virtual bool isEnabled(LogLevel level) const = 0;
    virtual void write(LogLevel level, const Pattern& pattern, LogArguments arguments) const = 0;
};

} // namespace ruvid::support
