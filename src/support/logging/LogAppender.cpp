#include "support/logging/LogAppender.hpp"

#include "framework/log/Log.hpp"
#include "platform/core/Diagnostics.hpp"
#include "support/layout/PatternLayout.hpp"

namespace ruvid::support {

void TraceAppender::doAppend(const LogEvent& event) {
    platform::Diagnostics::trace(format(event));
}

ZandelLogAppender::ZandelLogAppender()
    : BasedLogAppender(std::make_unique<PatternLayout>("[%c{1}]:%M(%L) | %m)")) {}

void ZandelLogAppender::doAppend(const LogEvent& event) {
    const std::string line = format(event);
    switch (event.level) {
    case LogLevel::INFO:
        return Log::info(nullptr, line);
    case LogLevel::WARN:
        return Log::warn(nullptr, line);
    case LogLevel::ERROR:
        return Log::error(nullptr, line);
    default:
        return Log::debug(nullptr, line);
    }
}

} // namespace ruvid::support
