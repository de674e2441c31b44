/*
 * Sends each game event along two routes: as named parameters to the platform's analytics service,
 * and as category, action, label and value to the Android extension. The service is started by
 * init, the extension's own tracking only by login, so both have to run before events can be
 * expected on both routes. The user id is read afresh from the user model for each event that
 * carries it, and nothing is cached here.
 */
#include "sdk/analytics/FirebaseManager.hpp"

#include "framework/log/Log.hpp"
#include "framework/system/SystemManager.hpp"
#include "model/account/UserModelLocator.hpp"
#include "platform/services/Analytics.hpp"
#include "sdk/extensions/AndFirebaseDataExtension.hpp"

namespace ruvid::sdk {

using platform::Analytics;

namespace {

constexpr int loggerLevel = 2;

// The id as text, since event parameters are strings: 1203 becomes "1203". None while the user
// model holds no id, which the callers take as not signed in.
std::optional<std::string> signedInUser() {
    const auto& id = model::UserModelLocator::instance().uId;
    return id ? std::optional(std::to_string(*id)) : std::nullopt;
}

void logDiagnosis(std::string_view extension, std::string_view className, std::string_view message) {
    Log::fatal(nullptr, extension, "(", className, ") ", message);
}

} // namespace

void FirebaseManager::init() const {
    if (SystemManager::isPC())
        return;
    Log::fatal(nullptr, "FirebaseManager init->appKey");
    AndFirebaseDataExtension::instance().status.connect(&FirebaseManager::aneHandler);

    Analytics& analytics = Analytics::instance();
    // Connected before initialize, so that a diagnosis raised during initialization is logged too.
    analytics.diagnosed.connect(&logDiagnosis);
    // On failure the logger level is not set and analytics is not started; the extension's status
    // handler stays connected.
    if (!analytics.initialize())
        return Log::fatal(nullptr, "Config file is not found!");
    analytics.setLoggerLevel(loggerLevel);
    analytics.startAnalytics();
}

void FirebaseManager::login() const {
    if (SystemManager::isPC())
        return;
    // Runs before the user check, so the extension is started even when no user is known and the
    // login event is dropped.
    startGAHandler();
    const auto user = signedInUser();
    if (!user)
        return;
    Log::fatal(nullptr, "login userID->", *user);
    Analytics::instance().logEvent("login", {{"usid", *user}});
    eventGAHandler("login", "userID", *user);
}

void FirebaseManager::payment(const std::string& orderID, const std::string& token) const {
    Log::fatal(nullptr, "FirebaseManager payment -------");
    const auto user = signedInUser();
    if (SystemManager::isPC() || !user)
        return;
    Log::fatal(nullptr, "FirebaseManager payment userID->", *user, ",orderID->", orderID);
    Analytics::instance().logEvent("payment", {{"userID", *user}, {"orderID", orderID}, {"token", token}});
    eventGAHandler("payment", "userID", *user);
}

void FirebaseManager::paymentSuccess(const std::string& orderId) const {
    if (SystemManager::isPC())
        return;
    Analytics::instance().logEvent("paymentSuccess", {{"orderID", orderId}});
    eventGAHandler("paymentSuccess", "orderId", orderId);
}

void FirebaseManager::event(const std::string& eventType, const std::string& name1, const std::string& value1,
                            const std::string& name2, const std::string& value2) const {
    if (SystemManager::isPC())
        return;
    const auto user = signedInUser();
    if (!user)
        return Log::fatal(nullptr, "FirebaseManager event userID is null");
    Log::fatal(nullptr, "FirebaseManager event userID->", *user);

    Analytics::Parameters parameters{{"userID", *user}, {name1, value1}};
    // The name alone decides: a named second parameter is sent even if its value is empty, and a
    // value without a name is left out.
    if (!name2.empty())
        parameters.emplace_back(name2, value2);
    Analytics::instance().logEvent(eventType, parameters);
    // The extension takes four plain texts, so a name and its value are joined. For user 17,
    // event("AD_Require", "source", "collect x2") has the action "source:collect x2" and the value
    // "17".
    eventGAHandler(eventType, name1 + ":" + value1, name2 + ":" + value2, *user);
}

void FirebaseManager::startGAHandler() {
    AndFirebaseDataExtension::instance().startGA();
}

void FirebaseManager::eventGAHandler(const std::string& category, const std::string& action,
                                     const std::string& label, const std::string& value) {
    AndFirebaseDataExtension::instance().eventGA(category, action, label, value);
}

void FirebaseManager::aneHandler(std::string_view code, std::string_view level) {
    Log::fatal(nullptr, "code:", code, ", level:", level, "\n");
}

} // namespace ruvid::sdk
