#pragma once

#include "shell/accounts/dialogs/AccountDialog.hpp"

namespace ruvid::shell {

/// Asks for a new account's name and, twice, for its password, and registers it. The name is checked with the
/// account platform whenever its input loses the focus.
class CreateAccountDialog : public AccountDialog {
public:
    CreateAccountDialog();

protected:
    void initialize() override;
    void onOpen() override;
    void onClose() override;

private:
    void checkName();
    void onNameChecked(const std::string& name, const std::string& refusal);
    void create();
    [[nodiscard]] bool checkFields();

    /// Marks the field, hands it the focus and says why. Always false.
    bool refuse(FormField& field, const std::string& reason);

    FormField* m_account = nullptr;
    FormField* m_password = nullptr;
    FormField* m_confirmation = nullptr;

    /// Why the platform last refused the name; empty when it did not.
    std::string m_nameInfo;
    bool m_needBackToLogin = false;
};

} // namespace ruvid::shell
