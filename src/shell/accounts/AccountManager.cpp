/*
 * Sends the account requests and acts on their replies. The name check gives its answer to the
 * caller; the other replies first pass refused, which tells the player of a failure and ends the
 * normal course. On success the handlers update the shared login store, with useAccount setting
 * the credentials in use, and mostly go on to a login, either with those credentials or with the
 * token kept in m_cookieToken. In the Taiwan build, new accounts are announced by events instead.
 */
#include "shell/accounts/AccountManager.hpp"

#include "config/GameConfig.hpp"
#include "config/constants/SDKType.hpp"
#include "framework/events/NResponder.hpp"
#include "framework/log/Log.hpp"
#include "model/account/LoginModelLocator.hpp"
#include "net/gateway/MessageManager.hpp"
#include "net/senders/BizSender.hpp"
#include "sdk/SDKManager.hpp"
#include "shell/accounts/AccountRefusals.hpp"
#include "shell/accounts/AccountRequest.hpp"
#include "shell/accounts/LoginManager.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/TipManager.hpp"

#include <algorithm>

namespace ruvid::shell {

using config::GameConfig;

namespace {

/// The fields of the replies, after the "ok".
namespace registered {
// Field 0 is the "ok", so fewest is an index plus one: with userId at 1, a reply needs 2 fields.
enum : std::size_t { userId = 1, fewest };
}
namespace quick {
// The values run on from kind = 1 to name = 3, password = 4, platformUid = 5 and token = 6. fewest
// is 3 + 1 = 4, so the last three fields may be absent and must be checked for before they are
// read.
enum : std::size_t { kind = 1, userId, name, password, platformUid, token, fewest = name + 1 };
constexpr std::string_view newAccount = "1";
constexpr std::string_view knownAccount = "2";
} // namespace quick
namespace social {
enum : std::size_t { token = 3, fewest };
}

constexpr std::array<std::string_view, 4> ownChannels{SDKType::PLATFORM_PUBLIC, SDKType::PLATFORM_FACEBOOK,
                                                      SDKType::PLATFORM_PUBLIC_VN, "publicth"};

bool isOwnChannel() {
    return std::ranges::count(ownChannels, GameConfig::instance().loginSdk) > 0;
}

/// Its publisher has dialogs of its own, which take over through events.
bool isTaiwanBuild() {
    return GameConfig::instance().language == "zh_TW";
}

void tell(std::string_view key) {
    TipManager::bubble(LocaleManager::getString(key));
}

/// Tells the player of a failure, and gives whether there was one.
bool refused(const AccountReply& reply, const AccountRefusals& refusals) {
    // The text and the result are judged apart: a failure without a text shows no bubble but still
    // counts as refused.
    if (const std::string text = refusals.textFor(reply); !text.empty())
        TipManager::bubble(text);
    return !reply.ok();
}

} // namespace

// Changes the store in memory only. Callers that want the account to outlast the run save the
// model themselves. The downloads noted by BizSender are forgotten with each change of account.
void AccountManager::useAccount(const Credentials& account) {
    net::BizSender::forgetDownloads();
    auto& store = LoginModelLocator::instance();
    store.userName = account.userName;
    store.userPassword = account.password;
}

void AccountManager::checkUserName(const std::string& name, const NameCheck& onComplete) {
    AccountRequest("userverify")
        .add("username", name)
        .ip()
        .gameId()
        .send([onComplete](const AccountReply& reply) {
            // A malformed reply says nothing about the name, so the player gets a bubble and
            // onComplete is not called. In the other cases the caller gets the text, and whether a
            // reply arrived at all.
            const std::string refusal = AccountRefusals::nameCheck.textFor(reply);
            if (reply.outcome() == AccountReply::Outcome::Malformed)
                TipManager::bubble(refusal);
            else
                onComplete(refusal, reply.arrived());
        });
}

void AccountManager::createAccount(const Credentials& account, Callback<> onCreated) {
    AccountRequest request("reg");
    request.add("username", account.userName).addSecret("password", account.password);
    request.f().device().ip().gameId().packId();
    // The account and the callback are captured by value, because the reply comes after
    // createAccount has returned.
    request.send([account, onCreated](const AccountReply& reply) { onRegistered(reply, account, onCreated); },
                 registered::fewest);
}

void AccountManager::onRegistered(const AccountReply& reply, const Credentials& account,
                                  const Callback<>& onCreated) {
    Log::log(nullptr, "registerComplete:", reply.loggable());
    // The dialog is opened again for another try, and onCreated is not called.
    if (refused(reply, AccountRefusals::registration))
        return WindowManager::setCurrentWindow(WindowType::DIALOG_CREATE_ACCOUNT);

    auto& store = LoginModelLocator::instance();
    store.userID = reply.field(registered::userId);
    useAccount(account);
    SystemManager::saveModel(store);

    // The new account is already stored and saved at this point. From the quick login screen it
    // logs in directly; from elsewhere it is bound to the account being played.
    if (isTaiwanBuild())
        NResponder::dispatch(ApplicationCMD::TW_CREATE_ACCOUNT_SUCCESS);
    else if (ScreenManager::currentScreen() == ScreenType::QUICK_LOGIN_SCREEN)
        LoginManager::doLogin();
    else
        bindAccount(account);
    onCreated();
}

void AccountManager::quickUserRegister(const std::optional<std::string>& platformUid) {
    AccountRequest request("quickreg");
    request.f().device(platformUid).ip().add("appsflyerid", "2").gameId().packId();
    request.send(&AccountManager::onQuickRegistered, quick::fewest);
}

void AccountManager::onQuickRegistered(const AccountReply& reply) {
    // The password and the token are named here so that loggable can keep them out of the log.
    Log::log(nullptr, "quickRegisterComplete:", reply.loggable({quick::password, quick::token}));
    if (refused(reply, AccountRefusals::quickRegistration))
        return;

    const std::string kind = reply.field(quick::kind);
    // A known account is settled with the four fields that fewest asks for. A new one also needs
    // its password, the fifth field: with only four, 4 <= quick::password holds and the reply is
    // turned down before the password is read.
    if (kind == quick::knownAccount)
        resumeAccount(reply);
    else if (kind != quick::newAccount)
        tell("system.accountTypeError.@text");
    else if (reply.fieldCount() <= quick::password)
        tell("system.returnError.@text");
    else
        adoptQuickAccount(reply.field(quick::userId),
                          {reply.field(quick::name), reply.field(quick::password)});
}

// In the Taiwan build the account goes out with the event and nothing is stored here. Elsewhere it
// is stored twice, as the quick account and as the account in use, and isNoAccountQuickUser later
// compares the two.
void AccountManager::adoptQuickAccount(const std::string& userId, const Credentials& account) {
    if (isTaiwanBuild())
        return NResponder::dispatch(ApplicationCMD::TW_GET_QUICK_USER_SUCCESS, userId, account.userName,
                                    account.password);

    auto& store = LoginModelLocator::instance();
    store.userID = userId;
    store.quickUserName = account.userName;
    store.quickUserPassword = account.password;
    useAccount(account);
    if (!store.isThirdLogin)
        store.isQuickUser = true;
    LoginManager::doLogin();
    SystemManager::saveModel(store);
}

void AccountManager::resumeAccount(const AccountReply& reply) {
    auto& store = LoginModelLocator::instance();
    store.userID = reply.field(quick::userId);
    // The token is field 6, so at least 7 fields are needed, and a platform id of "0" counts as
    // none. With both present the login goes by token and the user name is emptied; otherwise the
    // name is filled in and the player logs in through the dialog.
    if (reply.fieldCount() > quick::token && reply.field(quick::platformUid) != "0") {
        useAccount({.userName = {}, .password = store.userPassword});
        store.platformUid = reply.field(quick::platformUid);
        instance().m_cookieToken = reply.field(quick::token);
        LoginManager::doLogin(/*cookieLogin=*/true);
    } else {
        useAccount({.userName = reply.field(quick::name), .password = store.userPassword});
        WindowManager::setCurrentWindow(WindowType::DIALOG_LOGIN);
    }
    tell("system.accountExist.@text");
}

void AccountManager::changePassword(const Credentials& account, const std::string& newPassword) {
    instance().m_changedAccount = {account.userName, newPassword};
    // One of the three is enough for the request to go without a platform id. Only a build of
    // another channel that has a user platform and is not the Taiwan one sends the stored id.
    const bool knownByDevice = isOwnChannel() || !sdk::SDKManager::haveUserPlatform || isTaiwanBuild();
    AccountRequest request("modpwd");
    request.add("username", account.userName).addSecret("password", account.password);
    request.addSecret("newpassword", newPassword).f();
    request.device(knownByDevice ? std::nullopt : std::optional(LoginModelLocator::instance().platformUid));
    request.ip().gameId().send(&AccountManager::onPasswordChanged);
}

void AccountManager::onPasswordChanged(const AccountReply& reply) {
    if (refused(reply, AccountRefusals::passwordChange))
        return;
    tell("system.changePWSuccess.@text");
    NResponder::dispatch(ApplicationCMD::TW_CHANGE_PW_SUCCESS);
}

void AccountManager::loginByFacebookAccount(const std::string& fbId, const std::string& fbToken) {
    AccountRequest request("fbreg");
    request.f().add("fbid", fbId).ip().gameId().addSecret("fbtoken", fbToken);
    request.send(&AccountManager::onSocialRegistered, social::fewest);
}

void AccountManager::onSocialRegistered(const AccountReply& reply) {
    Log::log(nullptr, "socialRegisterComplete:", reply.loggable({social::token}));
    // A refusal also takes down the loading view, since no login follows that would do so.
    if (refused(reply, AccountRefusals::socialRegistration))
        return LoginManager::hideLoading();

    instance().m_cookieToken = reply.field(social::token);
    // A quick user who is still connected is in the game already, so the windows are closed and
    // play goes on. In the other cases the new token is used to log in.
    if (LoginModelLocator::instance().isQuickUser && net::MessageManager::instance().connected()) {
        LoginManager::hideLoading();
        WindowManager::hideAllWindow();
    } else {
        LoginManager::doLogin(/*cookieLogin=*/true);
    }
}

// On success the account kept in m_accountToBind becomes the one in use and is saved. On failure
// the quick account's credentials are put back, so that the store doesn't hold an account that was
// never bound; this is not saved here.
void AccountManager::bindAccountResult(bool success) {
    Log::log(nullptr, "bindAccountResult success:", success ? 1 : 0);
    auto& store = LoginModelLocator::instance();
    if (success) {
        store.isQuickUser = false;
        useAccount(instance().m_accountToBind);
        SystemManager::saveModel(store);
        tell("system.accountBindSucceed.@text");
    } else {
        useAccount({store.quickUserName, store.quickUserPassword});
        WindowManager::setCurrentWindow(WindowType::DIALOG_LOGIN);
        tell("system.accountBindFailed.@text");
    }
}

// True while the credentials in use are still those given by the quick registration. The empty
// name is ruled out because a store without an account would otherwise match, empty against empty.
bool AccountManager::isNoAccountQuickUser() {
    const auto& store = LoginModelLocator::instance();
    return !store.userName.empty() && store.userName == store.quickUserName &&
           store.userPassword == store.quickUserPassword;
}

bool AccountManager::isQuickUser() {
    return isNoAccountQuickUser() && isOwnChannel();
}

// onContinue runs at once for a player with an account of their own, and for a quick user only
// after they choose to continue. If they choose to bind instead, the registration dialog opens and
// onContinue is not called.
void AccountManager::checkQuickUser(const std::string& tip, const Callback<>& onContinue) {
    if (!isQuickUser())
        return onContinue();
    const auto openAccountDialog = [] { WindowManager::setCurrentWindow(WindowType::DIALOG_CREATE_ACCOUNT); };
    TipManager::alert(tip,
                      {.accept = {LocaleManager::getString("login.continueGame.@text"), onContinue},
                       .refuse = {LocaleManager::getString("login.quickbinding.@text"), openAccountDialog}});
}

} // namespace ruvid::shell
