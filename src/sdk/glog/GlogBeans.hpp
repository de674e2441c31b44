#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "sdk/glog/SimpleGlogAgent.hpp"

namespace ruvid::sdk {

/// Builds the analytics agent with the handlers that the settings switch on: "talkingDataEnabled" (with
/// "talkingDataAppKey" and "talkingDataChannel") and "ostrelServerEnabled" (with "ostrelServerLogUrl").
class GlogBeans : public Singleton<GlogBeans> {
public:
    GlogBeans();

    static SimpleGlogAgent& glogAgent() { return instance().m_agent; }

private:
    SimpleGlogAgent m_agent;
};

} // namespace ruvid::sdk
