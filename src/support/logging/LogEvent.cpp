#include "support/logging/LogEvent.hpp"

namespace ruvid::support {

std::string_view nameOf(LogLevel level) {
    switch (level) {
    case LogLevel::OFF:
        return "OFF";
    case LogLevel::FATAL:
        return "FATAL";
    case LogLevel::ERROR:
        return "ERROR";
    case LogLevel::WARN:
        return "WARN";
    case LogLevel::INFO:
        return "INFO";
    case LogLevel::DEBUG:
        return "DEBUG";
    case LogLevel::TRACE:
        return "TRACE";
    case LogLevel::ALL:
        break;
    }
    return "ALL";
}

} // namespace ruvid::support
