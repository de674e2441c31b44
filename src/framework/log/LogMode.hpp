#pragma once

#include <cstdint>

namespace ruvid::framework {

/// The level of a log line, which is also its colour in the console.
enum class LogMode : std::uint32_t {
    LogLevel = 0xFFFFFF,
    DebugLevel = 0x65FF00,
    WarnLevel = 0xFFFF00,
    ErrorLevel = 0xCC32FF,
    FatalLevel = 0xFF0000,
};

/// The letter that opens the lines of a level.
constexpr char initialOf(LogMode level) {
    switch (level) {
    case LogMode::DebugLevel:
        return 'D';
    case LogMode::WarnLevel:
        return 'W';
    case LogMode::ErrorLevel:
        return 'E';
    case LogMode::FatalLevel:
        return 'F';
    case LogMode::LogLevel:
        break;
    }
    return 'L';
}

} // namespace ruvid::framework
