#pragma once

#include <string_view>

/// The distribution channels that a build can be made for, as `GameConfig::loginSdk` names them.
namespace ruvid::config::SDKType {

inline constexpr std::string_view PLATFORM_PUBLIC = "public";
inline constexpr std::string_view PLATFORM_PUBLIC_VN = "publicvn";
inline constexpr std::string_view PLATFORM_FACEBOOK = "facebook";
inline constexpr std::string_view PLATFORM_GOOGLE_TW = "googleTw";
inline constexpr std::string_view PLATFORM_KOREA = "korea";
inline constexpr std::string_view PLATFORM_CARRIER = "carrier";

/// What the servers call a channel.
[[nodiscard]] int getPlatformID(std::string_view channel = {});

/// What the servers call this build's channel.
[[nodiscard]] int platformID();

/// The kind of recharge list of this build's channel, given the one that the server list asks for.
[[nodiscard]] int chargeListType(int listedRechargeType);

} // namespace ruvid::config::SDKType

namespace ruvid {
namespace SDKType = config::SDKType;
}
