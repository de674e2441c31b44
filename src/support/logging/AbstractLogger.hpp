#pragma once

#include "support/logging/LogAppender.hpp"
#include "support/logging/Logger.hpp"
#include "support/logging/ParameterizedMessage.hpp"

namespace ruvid::support {

/// A logger in a chain. It hands the events that its level lets through to its own appenders, and then to
/// those of its parents. Without a level of its own it takes the nearest parent's.
class AbstractLogger : public Logger {
public:
    using Appenders = std::vector<std::shared_ptr<LogAppender>>;

    [[nodiscard]] const std::string& name() const final { return m_name; }
    [[nodiscard]] const AbstractLogger* parent() const { return m_parent; }
    void setParent(const AbstractLogger* parent) { m_parent = parent; }

    void addAppender(std::shared_ptr<LogAppender> appender) { m_appenders.push_back(std::move(appender)); }
    void setAppender(Appenders appenders = {}) { m_appenders = std::move(appenders); }

protected:
    AbstractLogger(std::string name, std::optional<LogLevel> level);

    virtual void callAppenders(const LogEvent& event) const;

private:
    /// Throws when no logger of the chain has a level.
    [[nodiscard]] bool isEnabled(LogLevel level) const final;
    void write(LogLevel level, const Pattern& pattern, LogArguments arguments) const final;

    const AbstractLogger* m_parent = nullptr;
    std::optional<LogLevel> m_level;
    std::string m_name;
    Appenders m_appenders;
    ParameterizedMessageFactory m_messageFactory;
};

/// The ordinary logger.
class LoggerImpl final : public AbstractLogger {
public:
    explicit LoggerImpl(std::string name, std::optional<LogLevel> level = std::nullopt)
        : AbstractLogger(std::move(name), level) {}
};

} // namespace ruvid::support
