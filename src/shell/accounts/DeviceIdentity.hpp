#pragma once

#include "platform/device/Device.hpp"
#include "platform/network/NetworkInterface.hpp"

#include <optional>
#include <span>

namespace ruvid::shell {

/// What the game server and the account platform know a device by.
struct DeviceIdentity {
    /// An iPhone, and a device without a hardware address, gets a random identifier that the account store
    /// keeps.
    [[nodiscard]] static DeviceIdentity read(platform::PlatformCode platform, std::string_view osText,
                                             std::span<const platform::NetworkInterface> interfaces);

    std::string device;        ///< "pc", "android" or "ios".
    std::string deviceType;    ///< "1", "2" or "3", likewise.
    std::string deviceVersion; ///< The start of the operating system's text, in lower case.
    std::optional<std::string> deviceModel;
    std::optional<std::string> deviceOSVersion;
    std::optional<std::string> deviceNameIOS;
    std::string deviceUdid; ///< An MD5 digest.
    std::string deviceMac;
    std::string deviceIdfa = "-1";
    std::optional<std::string> ip;
};

} // namespace ruvid::shell
