#pragma once

#include "platform/core/SingletonFactory.hpp"

#include <string>

namespace ruvid::sdk {

/// The game's one entry for analytics events. Each goes out twice: to the analytics service, and through our
/// own extension.
///
/// Events carry the signed-in user's id; those that come before the sign-in are dropped. A desktop sends
/// nothing.
class FirebaseManager : public Singleton<FirebaseManager> {
public:
    void init() const;
    void login() const;
    void payment(const std::string& orderID, const std::string& token) const;

    /// The one event that needs no user.
    void paymentSuccess(const std::string& orderId) const;

    /// An event with one parameter, or with two when the second has a name.
    ///
    ///     FirebaseManager::instance().event("AD_Require", "source", "collect x2");
    void event(const std::string& eventType, const std::string& name1, const std::string& value1,
               const std::string& name2 = {}, const std::string& value2 = {}) const;

private:
    static void startGAHandler();
    static void eventGAHandler(const std::string& category, const std::string& action,
                               const std::string& label = {}, const std::string& value = "0");
    static void aneHandler(std::string_view code, std::string_view level);
};

} // namespace ruvid::sdk
