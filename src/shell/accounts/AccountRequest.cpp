#include "shell/accounts/AccountRequest.hpp"

#include "config/ApplicationManager.hpp"
#include "framework/log/Log.hpp"
#include "framework/log/Mask.hpp"
#include "net/servers/ServiceManager.hpp"
#include "platform/core/EventLoop.hpp"
#include "platform/network/Address.hpp"
#include "platform/network/Http.hpp"
#include "shell/accounts/LoginManager.hpp"

namespace ruvid::shell {

using config::ApplicationManager;
namespace ServiceManager = net::ServiceManager;
using platform::percentEncode;

std::string AccountRequest::getKeyValue(std::initializer_list<Pair> pairs) {
    std::string query;
    for (const auto& [key, value] : pairs)
        query += fmt::format("&{}={}", key, percentEncode(value.value_or("null")));
    return query;
}

AccountRequest::AccountRequest(std::string_view operation) {
    const auto now = std::chrono::floor<std::chrono::seconds>(platform::Clock::instance().wall());
    m_target = fmt::format("client.{}.php?timestamp={:010}", operation, now.time_since_epoch().count());
    m_loggedTarget = m_target;
}

AccountRequest& AccountRequest::add(std::string_view key, const std::optional<std::string>& value) {
    const std::string pair = getKeyValue({{key, value}});
    m_target += pair;
    m_loggedTarget += pair;
    return *this;
}

AccountRequest& AccountRequest::addSecret(std::string_view key, const std::string& value) {
    m_target += getKeyValue({{key, value}});
    m_loggedTarget += fmt::format("&{}={}", key, framework::maskedSecret);
    return *this;
}

AccountRequest& AccountRequest::ip() {
    return add("ip", LoginManager::identity().ip);
}

AccountRequest& AccountRequest::f() {
    return add("f", ServiceManager::getFValue());
}

AccountRequest& AccountRequest::gameId() {
    return add("gameid", ServiceManager::getValueFromAppOrGlobal("gameID"));
}

AccountRequest& AccountRequest::packId() {
    return add("packid", ApplicationManager::instance().appID);
}

AccountRequest& AccountRequest::device(const std::optional<std::string>& udid) {
    const DeviceIdentity& identity = LoginManager::identity();
    return add("device", identity.device)
        .add("devicetype", identity.deviceModel)
        .add("deviceversion", identity.deviceOSVersion)
        .add("deviceudid", udid.value_or(identity.deviceUdid))
        .add("devicemac", identity.deviceMac)
        .add("deviceidfa", identity.deviceIdfa)
        .add("appversion", ApplicationManager::instance().appVersionName);
}

std::optional<std::string> AccountRequest::announce() const {
    const std::string platformUrl = ServiceManager::getValueFromAppOrGlobal("platformDomain").value_or("");
    if (platformUrl.empty())
        return std::nullopt;
    Log::log(nullptr, "[", platformUrl, m_loggedTarget, "]");
    return platformUrl + m_target;
}

void AccountRequest::send(Callback<void(const AccountReply&)> onReply, std::size_t okFields) const {
    auto address = announce();
    if (!address) {
        platform::EventLoop::instance().post(
            [onReply] { onReply(AccountReply(platform::LoadError::InputOutput)); });
        return;
    }
    // One longer than any the platform gives is as malformed as it was, but is no longer held whole to find
    // so.
    const auto onAnswer = [onReply, okFields](const platform::Response& response) {
        if (response.isTooLong)
            onReply(AccountReply());
        else
            onReply(response.ok() ? AccountReply(response.text(), okFields) : AccountReply(response.error));
    };
    platform::Http::instance().send({.url = std::move(*address), .largestBody = AccountReply::longestReply},
                                    onAnswer);
}

} // namespace ruvid::shell
