/*
 * Supplies the fallback behind `instance()`: a service that drops every event and whose
 * `initialize` gives false, the same answer as for a missing configuration file.
 */
#include "platform/services/Analytics.hpp"

#include "platform/core/SingletonFactory.hpp"

namespace ruvid::platform {

namespace {

class AbsentAnalytics final : public Analytics {
public:
    bool initialize() override { return false; }
    void setLoggerLevel(int) override {}
    void startAnalytics() override {}
    void logEvent(const std::string&, const Parameters&) override {}
};

} // namespace

Analytics& Analytics::instance() {
    return SingletonFactory::get<Analytics, AbsentAnalytics>();
}

} // namespace ruvid::platform
