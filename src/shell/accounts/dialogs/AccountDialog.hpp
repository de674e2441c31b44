#pragma once

#include "shell/accounts/dialogs/FormField.hpp"
#include "ui/dialogs/DialogFlat.hpp"

namespace ruvid::shell {

/// The frame of the login and the account dialog: a form on the inner panel, and a bar beneath it.
class AccountDialog : public DialogFlat {
protected:
    static constexpr double formWidth = 721;
    static constexpr Size buttonSize{240, 88};

    AccountDialog(std::string_view titleKey, int formHeight);

    /// Whether the game is on the screen that exists for logging in, and so has no way on without an account.
    [[nodiscard]] static bool isOnLoginScreen();

    FormField& addField(double y, std::string name, std::string_view captionKey, FormField::Kind kind);

    /// Where something of that height lies in the middle of the bottom bar.
    [[nodiscard]] double barY(double height) const;

    /// A bubble over the dialog.
    void tell(const std::string& text);

private:
    int m_formHeight;
};

} // namespace ruvid::shell
