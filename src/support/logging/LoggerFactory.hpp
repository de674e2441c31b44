#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "support/logging/AbstractLogger.hpp"
#include "support/type/Class.hpp"

#include <map>

namespace ruvid::support {

/// Keeps one logger for each name. All are children of the root logger, which writes from the debug level up
/// to the application's `Log`.
class LoggerFactory : public Singleton<LoggerFactory> {
public:
    LoggerFactory();

    static LoggerFactory& getInstance() { return instance(); }

    static LoggerImpl& getLogger(std::string_view name);

    /// Named by the last element of the class's package and the class: "glog::SimpleGlogAgent".
    static LoggerImpl& getLogger(const Class& type);

    /// Named by the whole qualified name of the object's class. Throws for null.
    static LoggerImpl& getLogger(const Object* object);

    [[nodiscard]] LoggerImpl& rootLogger() { return m_root; }

private:
    LoggerImpl m_root{"root", LogLevel::DEBUG};
    std::map<std::string, LoggerImpl> m_loggers;
};

} // namespace ruvid::support
