#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "support/logging/Logger.hpp"
#include "support/type/Class.hpp"

#include <map>

namespace ruvid::support {

/// Keeps one logger for each name. All are children of the root logger, which writes from the debug level up
/// to the application's `Log`.
class LoggerFactory : public Singleton<LoggerFactory> {
public:
    LoggerFactory();

    static Logger& getLogger(std::string_view name);

    /// Named by the last element of the class's package and the class: "glog::SimpleGlogAgent".
    static Logger& getLogger(const Class& type);

    /// Named by the whole qualified name of the object's class. Throws for null.
    static Logger& getLogger(const Object* object);

    [[nodiscard]] Logger& rootLogger() { return m_root; }

private:
    Logger m_root{"root", LogLevel::DEBUG};
    std::map<std::string, Logger> m_loggers;
};

/// Reports the logging library's own faults, to the debug output alone.
class StatusLogger : public Singleton<StatusLogger> {
public:
    StatusLogger();

    static const Logger& getLogger() { return instance().m_logger; }

private:
    Logger m_logger{"StatusLogger", LogLevel::WARN};
};

} // namespace ruvid::support
