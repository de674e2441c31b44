#include "support/logging/Logger.hpp"

#include "platform/core/Clock.hpp"

#include <stdexcept>

namespace ruvid::support {

namespace {

/// "open" of "void ruvid::Mine::open(int)".
std::optional<std::string> methodNameOf(std::string_view signature) {
    const std::string_view qualified = signature.substr(0, signature.find('('));
    const std::string_view name = qualified.substr(qualified.find_last_of(": ") + 1);
    return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

} // namespace

Logger::Logger(std::string name, std::optional<LogLevel> level) : m_level(level), m_name(std::move(name)) {}

LogLevel Logger::effectiveLevel() const {
    for (const Logger* logger = this; logger; logger = logger->m_parent)
        if (logger->m_level)
            return *logger->m_level;
    throw std::logic_error("Not Log Level");
}

void Logger::write(LogLevel level, const std::source_location& caller,
                   const ParameterizedMessage& message) const {
    callAppenders({
        .loggerName = m_name,
        .date = platform::Clock::instance().local(),
        .level = level,
        .message = message.getFormattedMessage(),
        .error = message.throwable(),
        .callMethodName = methodNameOf(caller.function_name()),
        .callLineNumber = static_cast<int>(caller.line()),
    });
}

void Logger::callAppenders(const LogEvent& event) const {
    for (const Logger* logger = this; logger; logger = logger->m_parent)
        for (const auto& appender : logger->m_appenders)
            appender->doAppend(event);
}

} // namespace ruvid::support
