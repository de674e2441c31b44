#pragma once

#include "platform/core/Callback.hpp"
#include "platform/core/SingletonFactory.hpp"

#include <optional>
#include <string>

namespace ruvid::shell {

class AccountReply;

struct Credentials {
    std::string userName;
    std::string password;
};

/// Makes and changes the player's account on the account platform, and keeps the account store in step.
///
/// A failure is shown in a bubble. Every call keeps its own values, so calls may overlap.
class AccountManager : public Singleton<AccountManager> {
public:
    /// Takes the reason why a name cannot be had, which is empty when it is free, and whether that is the
    /// platform's own answer rather than a failure to reach it.
    using NameCheck = Callback<void(const std::string& refusal, bool answered)>;

    /// Makes it the account store's current one, without saving. Every change of the user comes through
    /// here, so that no archive asked for under the last one reaches them.
    static void useAccount(const Credentials& account);

    /// `onComplete` is not called when the answer makes no sense.
    static void checkUserName(const std::string& name, const NameCheck& onComplete);

    /// Calls `onCreated` after a success. After a failure the account dialog opens.
    static void createAccount(const Credentials& account, Callback<> onCreated = {});

    /// Asks for the account of this device, or of an outside user, which the platform makes if there is none.
    static void quickUserRegister(const std::optional<std::string>& platformUid = std::nullopt);

    static void changePassword(const Credentials& account, const std::string& newPassword);
    static void loginByFacebookAccount(const std::string& fbId, const std::string& fbToken);

    /// Notes the account that is to take the quick account's place. No server takes such a request yet.
    static void bindAccount(Credentials account) { instance().m_accountToBind = std::move(account); }
    static void bindAccountResult(bool success);

    /// Whether the player has nothing but the account that the platform made for them.
    [[nodiscard]] static bool isNoAccountQuickUser();

    /// The same, on the channels where they can bind one of their own.
    [[nodiscard]] static bool isQuickUser();

    /// Offers a quick user to bind an account first; calls `onContinue` unless they do.
    static void checkQuickUser(const std::string& tip, const Callback<>& onContinue = {});

    /// The account that was last noted for binding.
    [[nodiscard]] static const std::string& bindUserName() { return instance().m_accountToBind.userName; }
    [[nodiscard]] static const std::string& bindPassword() { return instance().m_accountToBind.password; }

    /// What the last change of a password asked for, whether or not it was granted.
    [[nodiscard]] static const std::string& changedUserName() { return instance().m_changedAccount.userName; }
    [[nodiscard]] static const std::string& changedPassword() { return instance().m_changedAccount.password; }

    /// What a quick or social registration has issued in place of a password.
    [[nodiscard]] static const std::string& cookieToken() { return instance().m_cookieToken; }

private:
    static void onRegistered(const AccountReply& reply, const Credentials& account,
                             const Callback<>& onCreated);
    static void onQuickRegistered(const AccountReply& reply);
    static void adoptQuickAccount(const std::string& userId, const Credentials& account);
    static void resumeAccount(const AccountReply& reply);
    static void onPasswordChanged(const AccountReply& reply);
    static void onSocialRegistered(const AccountReply& reply);

    Credentials m_accountToBind;
    Credentials m_changedAccount;
    std::string m_cookieToken;
};

} // namespace ruvid::shell
