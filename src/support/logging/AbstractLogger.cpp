#include "support/logging/AbstractLogger.hpp"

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

AbstractLogger::AbstractLogger(std::string name, std::optional<LogLevel> level)
    : m_level(level), m_name(std::move(name)) {}

bool AbstractLogger::isEnabled(LogLevel level) const {
    for (const AbstractLogger* logger = this; logger; logger = logger->m_parent)
        if (logger->m_level)
            return isGreaterOrEqual(*logger->m_level, level);
    throw std::logic_error("Not Log Level");
}

void AbstractLogger::write(LogLevel level, const Pattern& pattern, LogArguments arguments) const {
    const auto message = m_messageFactory.newMessage(pattern.text, std::move(arguments));
    callAppenders({
        .loggerName = m_name,
        .date = platform::Clock::instance().local(),
        .level = level,
        .message = message->getFormattedMessage(),
        .error = message->throwable(),
        .callMethodName = methodNameOf(pattern.caller.function_name()),
        .callLineNumber = static_cast<int>(pattern.caller.line()),
    });
}

void AbstractLogger::callAppenders(const LogEvent& event) const {
    for (const AbstractLogger* logger = this; logger; logger = logger->m_parent)
        for (const auto& appender : logger->m_appenders)
            appender->doAppend(event);
}

} // namespace ruvid::support
