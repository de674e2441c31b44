#pragma once

#include "platform/core/Callback.hpp"
#include "platform/core/SingletonFactory.hpp"
#include "shell/accounts/DeviceIdentity.hpp"

namespace ruvid::net {
class XmlReply;
}

namespace ruvid::shell {

/// Knows the device and signs it in: to the game server at every start, and from the login dialogs to a
/// chosen server's gateway. Play never waits for either.
///
/// The account platform is reached through `AccountReports` and `AccountManager`.
class LoginManager : public Singleton<LoginManager> {
public:
    /// Reads the device's identity, and calls `onComplete` before it returns.
    static void initLoginData(const Callback<>& onComplete = {});

    /// Reads it first, if that has not been done.
    [[nodiscard]] static const DeviceIdentity& identity();

    /// Sends the sign-in to the game server.
    static void login();

    /// Asks the player to update the application. A forced prompt cannot be dismissed. Alerts must exist.
    static void toDoUpdate(bool force = true);

    /// Opens the server list's "updateUrl" and exits. Without a web address there, or without a browser to
    /// open it, the game goes on; the player is told of the missing browser.
    static void doUpdate();

    /// Loads the configuration of the account's server, and connects to the gateway that it names.
    /// `cookieLogin` says that the account is vouched for by a token, not by its password.
    static void doLogin(bool cookieLogin = false);
    [[nodiscard]] static bool isCookieLogin() { return instance().m_cookieLogin; }

    /// Takes the screens' loading view down.
    static void hideLoading();

private:
    void onConfigLoaded(const net::XmlReply& reply);
    static void startLogin();

    std::optional<DeviceIdentity> m_identity;
    bool m_cookieLogin = false;
    bool m_forcedUpdate = false;
};

} // namespace ruvid::shell
