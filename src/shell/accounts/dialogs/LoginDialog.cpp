/*
 * Signs a player in with an account, or binds a quick account to one, through the same two fields.
 * Opening the dialog fills them from the stored account, names the login button after what it will
 * do, and lays the buttons out. login() checks the fields and hands them to AccountManager; for a
 * plain login, LoginManager then connects. A guest takes the same path, with credentials that
 * GuestManager supplies.
 */
#include "shell/accounts/dialogs/LoginDialog.hpp"

#include "model/account/LoginModelLocator.hpp"
#include "net/gateway/MessageManager.hpp"
#include "net/servers/ServiceModelLocator.hpp"
#include "sdk/SDKManager.hpp"
#include "shell/accounts/GuestManager.hpp"
#include "shell/accounts/LoginManager.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/controls/SimpleLabel.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::shell {

namespace {

constexpr int formHeight = 390;
constexpr Point devicePosition{48, 26};
constexpr double deviceScale = 1.2;
constexpr double firstFieldY = 76;
constexpr double buttonsY = 268;
constexpr double buttonGap = 40;
constexpr Point socialPosition{620, 276};

constexpr double bandHeight = 112;
constexpr Rect bandGrid{24, 24, 672, 24};
constexpr double bandPadding = 24;

// Both parts are needed: a quick user who is not yet connected to the gateway logs in as usual. It
// is asked on opening, for the label, and again in login(), for the action.
bool isBinding() {
    return LoginModelLocator::instance().isQuickUser && net::MessageManager::instance().connected();
}

void loginSocially() {
    ScreenManager::setLoadingState(true);
    sdk::SDKManager::loginSdk();
}

} // namespace

LoginDialog::LoginDialog() : AccountDialog("login.loginTitle.@text", formHeight) {}

void LoginDialog::initialize() {
    AccountDialog::initialize();
    m_device = &addAt<SimpleLabel>(devicePosition, LocaleManager::getString("login.deviceID.@text"));
    m_device->setScale(deviceScale);
    m_account = &addField(firstFieldY, "account", "login.account.@text", FormField::Kind::Plain);
    m_password = &addField(firstFieldY + FormField::pitch, "password", "login.password.@text",
                           FormField::Kind::Password);
    addButtons();
    addSignUpBand();
}

void LoginDialog::addButtons() {
    m_guestButton = &addButton(*this, STYLE_BTN_FLAT_GREEN, LocaleManager::getString("login.guest.@text"), {},
                               {this, &LoginDialog::loginAsGuest}, buttonSize);
    m_guestButton->setVisible(false);
    m_loginButton = &addButton(*this, STYLE_BTN_FLAT_GREEN, {}, {}, {this, &LoginDialog::login}, buttonSize);

    // Kept back until a channel brings a social network's SDK.
    addSkinButton(*this, "facebook", socialPosition, &loginSocially).setVisible(false);
}

void LoginDialog::addSignUpBand() {
    addPanel(*this, "dl_selectBg", {0, barY(bandHeight), formWidth, bandHeight}, bandGrid);
    GLabel& tip = addLabel(*this, STYLE_BLACK_GROW_35, LocaleManager::getString("login.tipCreate.@text"));
    // The band's left edge is at 0, so one padding would only clear its border; the text begins at
    // 48. The button ends 24 before the right edge, at 697.
    tip.setPosition(2 * bandPadding, barY(tip.height()));
    addButton(
        *this, STYLE_BTN_FLAT_YELLOW, LocaleManager::getString("login.createNew.@text"),
        {formWidth - bandPadding - buttonSize.width, barY(buttonSize.height)},
        [] { WindowManager::setCurrentWindow(WindowType::DIALOG_CREATE_ACCOUNT); }, buttonSize);
}

void LoginDialog::onOpen() {
    AccountDialog::onOpen();
    const auto& store = LoginModelLocator::instance();
    // A quick account's own name is not offered: with userName equal to quickUserName the fields
    // are emptied, which also removes what was typed at an earlier opening.
    const bool hasOwnAccount = !store.userName.empty() && store.userName != store.quickUserName;
    fillIn(hasOwnAccount ? Credentials{store.userName, store.userPassword} : Credentials{});

    const bool binding = isBinding();
    m_loginButton->setLabel(
        LocaleManager::getString(binding ? "login.bindAccount.@text" : "login.login.@text"));
    m_device->setVisible(binding);
    m_device->setText(LoginManager::identity().deviceUdid);

    // A store's reviewer must be able to play without making an account.
    const bool underReview = net::ServiceModelLocator::instance().isCheckVersion && isOnLoginScreen();
    closeBtn().setVisible(!underReview);
    if (underReview)
        m_guestButton->setVisible(true);
    // Comes last, because the layout depends on whether the guest button is visible.
    placeButtons();
}

void LoginDialog::placeButtons() {
    const double middle = (formWidth - buttonSize.width) / 2;
    // With both buttons, each moves (240 + 40) / 2 = 140 from the middle position of 240.5: guest
    // to 100.5, login to 380.5, which leaves the gap of 40 between them. Alone, the login button
    // stays at 240.5.
    const double spread = m_guestButton->isVisible() ? (buttonSize.width + buttonGap) / 2 : 0;
    m_guestButton->setPosition(middle - spread, buttonsY);
    m_loginButton->setPosition(middle + spread, buttonsY);
}

void LoginDialog::fillIn(const Credentials& account) {
    m_account->input().setText(account.userName);
    m_password->input().setText(account.password);
}

void LoginDialog::login() {
    Credentials account{m_account->trimmedText(), m_password->trimmedText()};
    if (account.userName.empty())
        return tell(LocaleManager::getString("login.nullAccount.@text"));
    if (account.password.empty())
        return tell(LocaleManager::getString("login.nullPW.@text"));

    if (isBinding()) {
        AccountManager::bindAccount(std::move(account));
    } else {
        // The account must be in use before doLogin(), which loads the configuration of that
        // account's server.
        AccountManager::useAccount(account);
        LoginManager::doLogin();
    }
    closeDialog();
}

void LoginDialog::loginAsGuest() {
    GuestManager::init({this, &LoginDialog::onGuestCreated});
}

void LoginDialog::onGuestCreated(const Credentials& guest) {
    // The fields are filled first because login() reads the credentials from them.
    fillIn(guest);
    login();
}

} // namespace ruvid::shell
