#include "shell/accounts/LoginManager.hpp"

#include "config/ApplicationManager.hpp"
#include "config/GameConfig.hpp"
#include "framework/log/Log.hpp"
#include "framework/text/StringUtil.hpp"
#include "framework/text/StringUtils.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "net/Referer.hpp"
#include "net/XmlReply.hpp"
#include "net/gateway/MessageManager.hpp"
#include "net/senders/BizSender.hpp"
#include "net/senders/UserSender.hpp"
#include "net/servers/ServiceManager.hpp"
#include "platform/network/Address.hpp"
#include "platform/services/Browser.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/TipManager.hpp"

namespace ruvid::shell {

using net::MessageManager;
namespace ServiceManager = net::ServiceManager;

namespace {

void giveUpLogin(std::string_view reason) {
    Log::fatal(nullptr, "LoginManager:doLogin:", reason);
    LoginManager::hideLoading();
}

} // namespace

void LoginManager::initLoginData(const Callback<>& onComplete) {
    instance().m_identity = DeviceIdentity::read(SystemManager::platform(), platform::Device::osText(),
                                                 platform::networkInterfaces());
    onComplete();
}

const DeviceIdentity& LoginManager::identity() {
    if (!instance().m_identity)
        initLoginData();
    return *instance().m_identity;
}

void LoginManager::login() {
    net::BizSender::forgetDownloads();
    const std::string& udid = identity().deviceUdid;
    net::UserSender::send_CsUserSignIn(udid, StringUtils::md5Uid(udid),
                                       {.appVersion = config::ApplicationManager::instance().deviceVersion});
}

void LoginManager::toDoUpdate(bool force) {
    instance().m_forcedUpdate = force;
    TipManager::alert(ServiceManager::getValueFromAppOrGlobal("updateInfo").value_or(""),
                      {.accept = {.callBack = &LoginManager::doUpdate}, .hasRefuse = !force});
}

void LoginManager::doUpdate() {
    const std::string address = ServiceManager::getValueFromAppOrGlobal("updateUrl").value_or("");
    if (!platform::isWebAddress(address)) {
        Log::fatal(nullptr, "LoginManager:doUpdate:the server list has no web address for the update");
    } else if (platform::Browser::instance().open(address)) {
        SystemManager::exit();
    } else {
        // Ending the game here would leave the player with neither the page nor the game.
        Log::fatal(nullptr, "LoginManager:doUpdate:nothing on this system opens", address);
        TipManager::alert(LocaleManager::getString("system.noBrowser.@text"), {.hasRefuse = false});
    }

    // Not every system lets an application end itself.
    if (instance().m_forcedUpdate)
        toDoUpdate(true);
}

void LoginManager::doLogin(bool cookieLogin) {
    instance().m_cookieLogin = cookieLogin;
    net::BizSender::forgetDownloads();
    if (MessageManager& gateway = MessageManager::instance(); gateway.connected())
        gateway.close();
    ScreenManager::setLoadingState(true);

    const auto& account = LoginModelLocator::instance();
    if (account.userServer.empty())
        ServiceManager::getServerDataByUrl({});
    const std::string address = account.userServer + "/media/config.xml";
    Log::fatal(nullptr, "LoginManager:doLogin:str:", address);
    // The loader would take anything else for a file.
    if (!platform::isWebAddress(address))
        return giveUpLogin("loadError");
    net::XmlReply::load(net::requestWithReferer(address, address), config::GameConfig::largestFile,
                        {&instance(), &LoginManager::onConfigLoaded});
}

void LoginManager::hideLoading() {
    ScreenManager::setLoadingState(false);
}

void LoginManager::onConfigLoaded(const net::XmlReply& reply) {
    if (reply.loadError() == platform::LoadError::Security)
        return giveUpLogin("loadSecuError");
    if (reply.loadError() != platform::LoadError::None)
        return giveUpLogin("loadError");

    Log::fatal(nullptr, "LoginManager:doLogin:loadComplete");
    if (!reply)
        return giveUpLogin("parseError");
    ScreenManager::setLoadingState(true);

    auto& config = config::GameConfig::instance();
    config.parseServiceConfig(reply.root());
    Log::fatal(nullptr, "LoginManager:doLogin:loadComplete:loginAddress", config.loginAddress,
               ",loginPorts:", StringUtil::join(config.loginPorts, ","));
    MessageManager::instance().initialize(config.loginAddress, config.loginPorts, &LoginManager::startLogin);
}

void LoginManager::startLogin() {
    auto& account = LoginModelLocator::instance();
    account.addServer();
    SystemManager::saveModel(account);
    hideLoading();
}

} // namespace ruvid::shell
