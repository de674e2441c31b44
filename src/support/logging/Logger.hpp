#pragma once

#include "support/logging/LogAppender.hpp"
#include "support/logging/ParameterizedMessage.hpp"

#include <source_location>

namespace ruvid::support {

/// A named source of log events. It hands those that its level lets through to its own appenders, and then to
/// those of its parents. Without a level of its own it takes the nearest parent's.
class Logger {
public:
    /// The pattern of a `ParameterizedMessage`, which notes where it was written.
    struct Pattern {
        Pattern(const char* text, std::source_location caller = std::source_location::current())
            : text(text ? text : "null"), caller(caller) {}

        std::string_view text;
        std::source_location caller;
    };

    using Appenders = std::vector<std::shared_ptr<LogAppender>>;

    explicit Logger(std::string name, std::optional<LogLevel> level = std::nullopt);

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

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] const Logger* parent() const { return m_parent; }
    void setParent(const Logger* parent) { m_parent = parent; }

    void addAppender(std::shared_ptr<LogAppender> appender) { m_appenders.push_back(std::move(appender)); }
    void setAppender(Appenders appenders = {}) { m_appenders = std::move(appenders); }

private:
    void log(LogLevel level, const Pattern& pattern, const auto&... arguments) const {
        if (effectiveLevel() >= level)
            write(level, pattern.caller, ParameterizedMessage(pattern.text, {LogArgument(arguments)...}));
    }

    [[nodiscard]] LogLevel effectiveLevel() const;
    void write(LogLevel level, const std::source_location& caller, const ParameterizedMessage& message) const;
    void callAppenders(const LogEvent& event) const;

    const Logger* m_parent = nullptr;
    std::optional<LogLevel> m_level;
    std::string m_name;
    Appenders m_appenders;
};

} // namespace ruvid::support
