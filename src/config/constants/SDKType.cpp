#include "config/constants/SDKType.hpp"

#include "config/GameConfig.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace ruvid::config::SDKType {

namespace {

constexpr int commonPlatform = 20;

struct Channel {
    std::string_view id;
    int platform = commonPlatform;

    /// Stands for both the platform number and the recharge list, whatever the server list says.
    std::optional<int> fixed;
};

/// A build for another channel adds its row here.
constexpr std::array channels{
    Channel{PLATFORM_PUBLIC},    Channel{PLATFORM_PUBLIC_VN}, Channel{PLATFORM_FACEBOOK},
    Channel{PLATFORM_GOOGLE_TW}, Channel{PLATFORM_KOREA},     Channel{PLATFORM_CARRIER},
};

Channel find(std::string_view id) {
    const auto channel = std::ranges::find(channels, id, &Channel::id);
    return channel == channels.end() ? Channel{} : *channel;
}

} // namespace

int getPlatformID(std::string_view channel) {
    return find(channel).platform;
}

int platformID() {
    const Channel channel = find(GameConfig::instance().loginSdk);
    return channel.fixed.value_or(channel.platform);
}

int chargeListType(int listedRechargeType) {
    return find(GameConfig::instance().loginSdk).fixed.value_or(listedRechargeType);
}

} // namespace ruvid::config::SDKType
