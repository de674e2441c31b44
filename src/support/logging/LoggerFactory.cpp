#include "support/logging/LoggerFactory.hpp"

#include <stdexcept>

namespace ruvid::support {

LoggerFactory::LoggerFactory() {
    m_root.addAppender(std::make_shared<ZandelLogAppender>());
}

Logger& LoggerFactory::getLogger(std::string_view name) {
    LoggerFactory& factory = instance();
    Logger& logger = factory.m_loggers.try_emplace(std::string(name), std::string(name)).first->second;
    logger.setParent(&factory.m_root);
    return logger;
}

Logger& LoggerFactory::getLogger(const Class& type) {
    return getLogger(type.name().substr(type.name().rfind('.') + 1));
}

Logger& LoggerFactory::getLogger(const Object* object) {
    if (!object)
        throw std::invalid_argument("Null argument");
    return getLogger(object->getClass().name());
}

StatusLogger::StatusLogger() {
    m_logger.addAppender(std::make_shared<TraceAppender>());
}

} // namespace ruvid::support
