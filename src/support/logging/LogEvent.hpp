#pragma once

#include "support/util/DateUtils.hpp"

#include <limits>
#include <optional>
#include <string>

namespace ruvid::support {

/// How much a logger lets through: a greater level is more verbose.
enum class LogLevel {
    OFF = 0,
    FATAL = 100,
    ERROR = 200,
    WARN = 300,
    INFO = 400,
    DEBUG = 500,
    TRACE = 600,
    ALL = std::numeric_limits<int>::max(),
};

std::string_view nameOf(LogLevel level);

/// Whether a logger of `level` lets an event of the `other` through.
constexpr bool isGreaterOrEqual(LogLevel level, LogLevel other) {
    return level >= other;
}

/// One call of a logger, on its way to the appenders.
struct LogEvent {
    std::string loggerName;
    Date date;
    LogLevel level = LogLevel::DEBUG;
    std::string message;

    /// The text of the exception that came with the message.
    std::optional<std::string> error;

    std::optional<std::string> callMethodName;
    int callLineNumber = 0;
};

} // namespace ruvid::support
