/*
 * Reads the settings once, at construction, and gives the agent a handler for each service
 * switched on. With none, the agent still accepts records but has nobody to deliver them to.
 */
#include "sdk/glog/GlogBeans.hpp"

#include "platform/device/Settings.hpp"
#include "sdk/glog/OstrelServerHandler.hpp"
#include "sdk/glog/TalkingDataPostHandler.hpp"

namespace ruvid::sdk {

GlogBeans::GlogBeans() {
    const auto& settings = platform::Settings::instance();
    SimpleGlogAgent::Handlers handlers;

    // Only the exact text "true" switches a handler on; "TRUE" or "1" leaves it off.
    if (settings.text("talkingDataEnabled") == "true")
        handlers.push_back(std::make_shared<TalkingDataPostHandler>(settings.text("talkingDataAppKey"),
                                                                    settings.text("talkingDataChannel")));

    const std::string logUrl = settings.text("ostrelServerLogUrl");
    // Needs an address as well, since each record becomes a request to it.
    if (settings.text("ostrelServerEnabled") == "true" && !logUrl.empty())
        handlers.push_back(std::make_shared<OstrelServerHandler>(logUrl));

    m_agent.setHandlers(std::move(handlers));
}

} // namespace ruvid::sdk
