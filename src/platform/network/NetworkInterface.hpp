#pragma once

#include <string>
#include <vector>

namespace ruvid::platform {

struct NetworkInterface {
    std::string name;

    /// As in "02:42:AC:11:00:02"; empty when the interface has none.
    std::string hardwareAddress;

    /// IPv4 first, then IPv6.
    std::vector<std::string> addresses;
};

/// The device's interfaces in the system's order, without the loopback.
[[nodiscard]] std::vector<NetworkInterface> networkInterfaces();

} // namespace ruvid::platform
