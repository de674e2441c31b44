/*
 * Starts the TalkingData extension and passes sign-ins and charge requests on to it as text. The
 * constructor keeps a pointer to the extension only when its start succeeded, and that pointer is
 * what isReady() reports. Records reach the log methods through their entries in describe, so a
 * method for another kind of record needs an entry there too.
 */
#include "sdk/glog/TalkingDataPostHandler.hpp"

#include "sdk/extensions/AndTalkingDataExtension.hpp"
#include "support/logging/LoggerFactory.hpp"
#include "support/type/ClassDescriptor.hpp"

namespace ruvid::sdk {

using framework::textOf;

namespace {

void describe(support::ClassDescriptor& handler) {
    handler.addAccessor("isReady", &TalkingDataPostHandler::isReady);
    handler.addMethod("onSignInLog", &TalkingDataPostHandler::onSignInLog);
    handler.addMethod("onChargeRequestLog", &TalkingDataPostHandler::onChargeRequestLog);
}

const support::Logger& logger() {
    return support::LoggerFactory::getLogger(TalkingDataPostHandler::type);
}

} // namespace

const support::Class TalkingDataPostHandler::type{"sdk.glog::TalkingDataPostHandler", &Object::type,
                                                  describe};

TalkingDataPostHandler::TalkingDataPostHandler(const std::string& appKey, const std::string& channel) {
    try {
        AndTalkingDataExtension& extension = AndTalkingDataExtension::instance();
        extension.init(appKey, channel);
        // Set after init has returned: if init throws, the pointer stays null and isReady() gives
        // false. The failure is logged and the handler is still constructed.
        m_extension = &extension;
    } catch (const std::exception& error) {
        logger().error("Error Init AndTalkingDataExtension {0}", error);
    }
}

void TalkingDataPostHandler::onSignInLog(const SignInLog& payload) {
    logger().debug("#onSignInLog {0}", payload);
    m_extension->login(textOf(payload.userId));
}

void TalkingDataPostHandler::onChargeRequestLog(const ChargeRequestLog& payload) {
    logger().debug("#onChargeRequestLog {0}", payload);
    m_extension->payment(textOf(payload.userId), textOf(payload.orderId), textOf(payload.currencyNumber),
                         textOf(payload.currencyType), ChargeRequestLog::googlePlay);
}

} // namespace ruvid::sdk
