#include "support/logging/LoggerFactory.hpp"

#include <stdexcept>

namespace ruvid::support {

LoggerFactory::LoggerFactory() {
    m_root.addAppender(std::make_shared<ZandelLogAppender>());
}

LoggerImpl& LoggerFactory::getLogger(std::string_view name) {
    LoggerFactory& factory = getInstance();
    LoggerImpl& logger = factory.m_loggers.try_emplace(std::string(name), std::string(name)).first->second;
    logger.setParent(&factory.m_root);
    return logger;
}

LoggerImpl& LoggerFactory::getLogger(const Class& type) {
    return getLogger(type.name().substr(type.name().rfind('.') + 1));
}

LoggerImpl& LoggerFactory::getLogger(const Object* object) {
    if (!object)
        throw std::invalid_argument("Null argument");
    return getLogger(object->getClass().name());
}

} // namespace ruvid::support
