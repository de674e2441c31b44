#include "shell/accounts/DeviceIdentity.hpp"

#include "engine/text/Utf8.hpp"
#include "framework/log/Log.hpp"
#include "framework/text/StringUtil.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "net/servers/ServiceManager.hpp"
#include "platform/core/Random.hpp"
#include "platform/data/Crypto.hpp"

#include <algorithm>

namespace ruvid::shell {

using platform::NetworkInterface;
using platform::PlatformCode;

namespace {

constexpr std::size_t versionLength = 32;
constexpr double largestRandomPart = 100'000;
constexpr const char* loopback = "127.0.0.1";

/// A stored identifier holds over a hardware address that turns up later, so the player keeps their account.
std::string identifierText(const std::string& hardwareAddress, std::string_view deviceName) {
    auto& account = LoginModelLocator::instance();
    if (account.localUserID && !account.localUserID->empty())
        return *account.localUserID;
    if (!hardwareAddress.empty())
        return hardwareAddress;

    account.localUserID =
        fmt::format("{}_{}_{}", deviceName, platform::Clock::instance().wall().time_since_epoch().count(),
                    std::lround(platform::Random::instance().between(0, largestRandomPart)));
    SystemManager::saveModel(account);
    return *account.localUserID;
}

void identify(DeviceIdentity& identity, const std::string& hardwareAddress) {
    const std::string text =
        identifierText(hardwareAddress, identity.deviceNameIOS.value_or(identity.device));
    identity.deviceUdid = platform::md5Hex(asBytes(text));
}

void readDesktop(DeviceIdentity& identity, std::span<const NetworkInterface> interfaces) {
    identity.device = "pc";
    identity.deviceType = "1";
    identity.deviceModel = identity.deviceOSVersion = identity.deviceVersion;

    const NetworkInterface first = interfaces.empty() ? NetworkInterface() : interfaces.front();
    if (!first.addresses.empty())
        identity.ip = first.addresses.front();
    identify(identity, first.hardwareAddress);
}

void readAndroid(DeviceIdentity& identity, std::span<const NetworkInterface> interfaces) {
    identity.device = "android";
    identity.deviceType = "2";
    identity.deviceModel = identity.deviceOSVersion = identity.deviceVersion;
    identity.ip = loopback;

    const auto hasAddress = [](const NetworkInterface& each) { return !each.hardwareAddress.empty(); };
    if (const auto found = std::ranges::find_if(interfaces, hasAddress); found != interfaces.end())
        identity.deviceMac = found->hardwareAddress;
    identify(identity, identity.deviceMac);
}

/// The text reads like "iphone os 9.3 ipad5,3".
void readIos(DeviceIdentity& identity, const std::string& osText) {
    identity.device = "ios";
    identity.deviceType = "3";
    identity.deviceModel = "iPhone";
    identity.ip = loopback;

    if (const auto state = net::ServiceManager::getValueFromAppOrGlobal("stateTD");
        state == "1" || state == "2")
        Log::fatal(nullptr, "ios >>> deviceIdfa:", identity.deviceIdfa);

    Log::log(nullptr, osText);
    if (const auto words = StringUtil::split(osText, ' '); words.size() > 3) {
        identity.deviceOSVersion = words[2];
        identity.deviceNameIOS = words[3];
        if (words[3].find("ipad") != std::string_view::npos)
            identity.deviceModel = "iPad";
    }
    Log::log(nullptr, identity.deviceModel);
    identify(identity, {});
}

} // namespace

DeviceIdentity DeviceIdentity::read(PlatformCode platform, std::string_view osText,
                                    std::span<const NetworkInterface> interfaces) {
    const std::string lowerOsText = engine::asciiLowerCase(osText);
    DeviceIdentity identity{.deviceVersion = lowerOsText.substr(0, versionLength)};
    if (platform == PlatformCode::Android)
        readAndroid(identity, interfaces);
    else if (platform == PlatformCode::Ios)
        readIos(identity, lowerOsText);
    else
        readDesktop(identity, interfaces);
    return identity;
}

} // namespace ruvid::shell
