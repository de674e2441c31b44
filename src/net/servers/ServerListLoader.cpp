/*
 * Loads the server list into ServiceModelLocator and then calls the completion callback, with or
 * without a list. A packaged list is fetched directly, while a remote address is probed first.
 * Each announcement carries start as its callback, so whoever receives it can run the load again,
 * and more than one fetch may be under way. m_onComplete marks whether the load is still open: the
 * first result to finish empties it, and later replies are dropped.
 */
#include "net/servers/ServerListLoader.hpp"

#include "config/GameConfig.hpp"
#include "config/constants/ApplicationCMD.hpp"
#include "config/constants/SDKType.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/log/Log.hpp"
#include "net/Referer.hpp"
#include "net/XmlReply.hpp"
#include "net/servers/ServiceModelLocator.hpp"
#include "platform/core/Clock.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/Settings.hpp"
#include "platform/network/Http.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::net {

namespace {

// Only a desktop build without a configured address uses the packaged list; on other platforms the
// answer is false even when the address is empty.
bool usesPackagedList() {
    const std::string& address = config::GameConfig::instance().servicePath;
    return platform::Device::instance().platform() == platform::PlatformCode::Desktop &&
           (address.empty() || address == "@service@");
}

// The three public channels share one list, and every other login channel gets the second.
std::string packagedListAddress() {
    const std::string& channel = config::GameConfig::instance().loginSdk;
    const bool isPublic = channel == SDKType::PLATFORM_PUBLIC || channel == SDKType::PLATFORM_FACEBOOK ||
                          channel == SDKType::PLATFORM_PUBLIC_VN;
    return ResourcePath::getLocalConfigPath(isPublic ? "service" : "and_service");
}

/// With the time, so that no cache on the way answers in the service's place.
std::string remoteListAddress() {
    return fmt::format("{}?t={}", config::GameConfig::instance().servicePath,
                       platform::Clock::instance().wall().time_since_epoch().count());
}

} // namespace

void ServerListLoader::load(Callback<> onComplete) {
    // Must be set before start, because onFetched ignores replies while there is no callback.
    m_onComplete = std::move(onComplete);
    m_address = usesPackagedList() ? packagedListAddress() : remoteListAddress();
    Log::log(this, "开始加载service url:", m_address);
    start();
}

void ServerListLoader::start() {
    if (usesPackagedList()) {
        fetch();
        return;
    }
    announce("system.tipCheckNet.@text");
    platform::Http::instance().probe(m_address, {this, &ServerListLoader::onProbed});
}

// An unreachable address ends the load at once without a list; trying again is left to the
// callback given with the announcement.
void ServerListLoader::onProbed(bool reachable) {
    Log::log(this, "webStatus:", reachable ? "Service.available" : "Service.unavailable");
    if (reachable)
        fetch();
    else
        finish();
}

void ServerListLoader::fetch() {
    announce("system.tipServiceLoad.@text");
    XmlReply::load(requestWithReferer(m_address, platform::Settings::instance().text("referer")), largestList,
                   {this, &ServerListLoader::onFetched});
}

void ServerListLoader::onFetched(const XmlReply& reply) {
    // A retry that comes in second must not replace records that have been handed out.
    if (!m_onComplete)
        return;

    if (reply.loadError() != platform::LoadError::None) {
        Log::log(this, "加载xml onfail");
    } else if (reply.root().name() != std::string_view("service")) {
        // A network that answers with a page of its own can deliver a document that loads without
        // error, so the root's name is checked before anything is read from it.
        Log::log(this, "解析xml失败，一般为wifi连上，但无法打开网页的情况!");
    } else {
        ServiceModelLocator::instance().read(reply.root());
        announce("system.tipPrepare.@text");
    }
    // A failed load, a foreign document and a good list all finish here, so that the start never
    // waits on the outcome.
    finish();
}

void ServerListLoader::announce(std::string_view textKey) {
    NResponder::dispatch(ApplicationCMD::LOADING_STATE, config::LoadingState::Message,
                         LocaleManager::getString(textKey), {this, &ServerListLoader::start});
}

void ServerListLoader::finish() {
    // The member is emptied before the call, so that a late reply finds no callback, and a new
    // load begun inside the callback keeps its own.
    std::exchange(m_onComplete, {})();
}

} // namespace ruvid::net
