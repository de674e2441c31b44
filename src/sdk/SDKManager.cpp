/*
 * Passes life-cycle calls and store orders on to analytics, ads and Google billing, logging nearly
 * every step with the current channel. The channel decides whether billing takes part at all.
 * Orders reach payOrder through the GC_ORDER_ID event, which is followed only after initSDK has
 * run. Two run-wide flags keep startUp and initSDK from repeating their work.
 */
#include "sdk/SDKManager.hpp"

#include "config/GameConfig.hpp"
#include "config/constants/ApplicationCMD.hpp"
#include "config/constants/SDKType.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/log/Log.hpp"
#include "framework/system/SystemManager.hpp"
#include "framework/text/StringUtil.hpp"
#include "sdk/ads/AdmobManager.hpp"
#include "sdk/analytics/FirebaseManager.hpp"
#include "sdk/billing/AndroidIABManager.hpp"

namespace ruvid::sdk {

namespace {

constexpr std::string_view channelWithoutAccounts = "anzhi";
constexpr std::size_t productPartOfToken = 2;

/// The steps that are taken once a run.
struct Progress : Singleton<Progress> {
    bool haveInit = false;
    bool haveStarUp = false;
};

const std::string& channel() {
    return config::GameConfig::instance().loginSdk;
}

void logStep(std::string_view step, const auto&... details) {
    Log::fatal(nullptr, "SDKManager ", step, ":", channel(), details...);
}

void logOrder(std::string_view step, const std::string& orderID, const std::string& token) {
    logStep(step, "orderID:", orderID, ", token:", token);
}

} // namespace

void SDKManager::onCreate() {
    logStep("onCreate");
}

void SDKManager::startUp() {
    logStep("startUp");
    // The flag is set before the work begins, so even a call made from within the two inits below
    // would stop here.
    if (std::exchange(Progress::instance().haveStarUp, true))
        return;
    logStep("startUp2");
    // Analytics comes first because the ad manager's init may request an ad at once, and that
    // request is reported as an analytics event.
    FirebaseManager::instance().init();
    AdmobManager::instance().init();
}

void SDKManager::onResumeSDK() {
    logStep("onResume");
    if (config::GameConfig::instance().language == "zh_TW")
        Log::fatal(nullptr, "tw SDk113Manager SystemManager:", SystemManager::isIOS());
}

void SDKManager::loginSdk() {
    FirebaseManager::instance().login();
}

// Here and in orderSucce the first argument is a product, despite its name; in payOrder it is the
// order, and the product comes out of the token.
void SDKManager::orderCreat(const std::string& orderID, const std::string& token) {
    logOrder("orderCreat", orderID, token);
    FirebaseManager::instance().payment(orderID, token);
}

void SDKManager::orderSucce(const std::string& orderID, const std::string& token) {
    logOrder("orderSucce", orderID, token);
    FirebaseManager::instance().paymentSuccess(orderID);
}

bool SDKManager::initSDK() {
    if (std::exchange(Progress::instance().haveInit, true))
        return haveUserPlatform;
    logStep("initSDK");
    NResponder::add(ApplicationCMD::GC_ORDER_ID, &SDKManager::payOrder);
    // The same channel test stands in payOrder, so a purchase is attempted only on the channel
    // whose billing service is started here.
    if (channel() == SDKType::PLATFORM_GOOGLE_TW)
        AndroidIABManager::instance().startBillingService();
    return channel() != channelWithoutAccounts;
}

void SDKManager::payOrder(const std::string& orderID, const std::string& token) {
    logOrder("payOrder", orderID, token);
    if (channel() != SDKType::PLATFORM_GOOGLE_TW)
        return;
    const auto parts = StringUtil::split(token, '|');
    // The size is tested first, since indexing a shorter list would read past its end. "a|b|gems"
    // gives "gems", while "a|b" has only two parts and is refused.
    if (parts.size() <= productPartOfToken || parts[productPartOfToken].empty())
        return Log::fatal(nullptr, "SDKManager payOrder: the token names no product");
    AndroidIABManager::instance().purchaseItem(std::string(parts[productPartOfToken]), orderID);
}

} // namespace ruvid::sdk
