#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "support/logging/AbstractLogger.hpp"

namespace ruvid::support {

/// Reports the logging library's own faults. It writes to the debug output alone, so a faulty layout cannot
/// swallow the report about itself.
class StatusLogger final : public AbstractLogger {
public:
    StatusLogger() : AbstractLogger("StatusLogger", LogLevel::WARN) {}

    static const Logger& getLogger() { return SingletonFactory::get<StatusLogger>(); }

private:
    void callAppenders(const LogEvent& event) const override { m_appender->doAppend(event); }

    std::unique_ptr<LogAppender> m_appender = std::make_unique<TraceAppender>();
};

} // namespace ruvid::support
