#pragma once

#include "shell/accounts/dialogs/AccountDialog.hpp"

namespace ruvid::ui {
class GButton;
class SimpleLabel;
} // namespace ruvid::ui

namespace ruvid::shell {

struct Credentials;

/// Asks for an account's name and password, and logs in with them. A player who is in the game with a quick
/// account binds the account to it instead.
class LoginDialog : public AccountDialog {
public:
    LoginDialog();

protected:
    void initialize() override;
    void onOpen() override;

private:
    void addButtons();
    void addSignUpBand();
    void placeButtons();
    void fillIn(const Credentials& account);
    void login();
    void loginAsGuest();
    void onGuestCreated(const Credentials& guest);

    ui::SimpleLabel* m_device = nullptr;
    FormField* m_account = nullptr;
    FormField* m_password = nullptr;
    ui::GButton* m_guestButton = nullptr;
    ui::GButton* m_loginButton = nullptr;
};

} // namespace ruvid::shell
