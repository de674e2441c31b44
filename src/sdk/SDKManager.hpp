#pragma once

#include <string>

namespace ruvid::sdk {

/// Where the application's life cycle and the store's orders meet the SDKs of this build's distribution
/// channel, `GameConfig::loginSdk`.
class SDKManager {
public:
    /// Whether the players have their accounts on our own account platform.
    static constexpr bool haveUserPlatform = true;

    /// The stage is ready.
    static void onCreate();

    /// Starts analytics and the interstitial ads, once. Call it when the server list has answered or failed.
    static void startUp();

    /// The application is active again.
    static void onResumeSDK();

    /// The game server has accepted the sign-in.
    static void loginSdk();

    /// A purchase has been launched in the store: its product and its developer payload.
    static void orderCreat(const std::string& orderID, const std::string& token);

    /// A purchase has been consumed: its product and the store's order number.
    static void orderSucce(const std::string& orderID, const std::string& token);

    /// Starts following the events of a publisher's channel, once, and tells whether that has a user
    /// platform.
    static bool initSDK();

    /// Pays a publisher's order. The token's third part, between bars, names the store's product.
    static void payOrder(const std::string& orderID, const std::string& token);
};

} // namespace ruvid::sdk
