/*
 * Takes a new name through a local and a remote check before the account is registered. When the
 * name's input loses the focus, the rule is tried here first; a name that passes goes on to the
 * account platform, whose answer is kept in m_nameInfo. The button runs create(), which stops at a
 * kept refusal, then checks the fields, registers the account and closes. m_needBackToLogin, set
 * on opening, decides whether closing on the login screen leads back to the login dialog.
 */
#include "shell/accounts/dialogs/CreateAccountDialog.hpp"

#include "engine/text/Utf8.hpp"
#include "shell/accounts/AccountManager.hpp"
#include "shell/accounts/NameRule.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::shell {

namespace {

constexpr int formHeight = 350;
// The three fields start at 46, 138 and 230; the last input, 72 high, ends at 302, inside the
// form's 350.
constexpr double firstFieldY = 46;
constexpr std::size_t shortestPassword = 6;
constexpr std::size_t longestPassword = 20;

} // namespace

CreateAccountDialog::CreateAccountDialog() : AccountDialog("login.titleCreateAccount.@text", formHeight) {}

void CreateAccountDialog::initialize() {
    AccountDialog::initialize();
    using enum FormField::Kind;
    m_account = &addField(firstFieldY, "account", "login.account.@text", Plain);
    m_password = &addField(firstFieldY + FormField::pitch, "password", "login.password.@text", Password);
    m_confirmation =
        &addField(firstFieldY + 2 * FormField::pitch, "confirmation", "login.confirmPW.@text", Password);
    m_account->input().focusLost.connect({this, &CreateAccountDialog::checkName});

    addButton(*this, STYLE_BTN_FLAT_GREEN, LocaleManager::getString("login.createAccount.@text"),
              {(formWidth - buttonSize.width) / 2, barY(buttonSize.height)},
              {this, &CreateAccountDialog::create}, buttonSize);
}

void CreateAccountDialog::onOpen() {
    AccountDialog::onOpen();
    m_needBackToLogin = true;
}

void CreateAccountDialog::onClose() {
    AccountDialog::onClose();
    if (m_needBackToLogin && isOnLoginScreen())
        WindowManager::setCurrentWindow(WindowType::DIALOG_LOGIN);
}

void CreateAccountDialog::checkName() {
    // Closing the dialog takes the focus away too.
    if (!isOpen())
        return;
    const std::string name = m_account->trimmedText();
    if (NameRule::accepts(name)) {
        // The name is copied into the callback, so that the answer can be compared with what the
        // input holds by then.
        const auto onChecked = [this, name](const std::string& refusal) { onNameChecked(name, refusal); };
        AccountManager::checkUserName(name, {this, onChecked});
    } else {
        m_account->setVerdict(false);
        tell(NameRule::explanation());
    }
}

void CreateAccountDialog::onNameChecked(const std::string& name, const std::string& refusal) {
    // A late answer is about another name, or may have been overtaken by the registration of this one.
    if (!isOpen() || name != m_account->trimmedText())
        return;
    // An empty refusal clears an earlier one, which would otherwise still stop create().
    m_nameInfo = refusal;
    m_account->setVerdict(refusal.empty());
    tell(refusal.empty() ? LocaleManager::getString("login.accountOK.@text") : refusal);
}

void CreateAccountDialog::create() {
    if (!m_nameInfo.empty())
        return tell(m_nameInfo);
    if (!checkFields())
        return;
    // Must come before closeDialog(), or onClose() would bring the login dialog back over a
    // registration under way.
    m_needBackToLogin = false;
    AccountManager::createAccount({m_account->trimmedText(), m_password->text()});
    closeDialog();
}

bool CreateAccountDialog::checkFields() {
    if (m_account->text().empty())
        return refuse(*m_account, LocaleManager::getString("login.nullAccount.@text"));
    if (!NameRule::accepts(m_account->trimmedText()))
        return refuse(*m_account, NameRule::explanation());
    for (FormField* field : {m_password, m_confirmation})
        if (field->text().empty())
            return refuse(*field, LocaleManager::getString("login.nullPW.@text"));

    // Counted in characters, not bytes: six two-byte letters take 12 bytes but count as 6, and so
    // just pass.
    const std::size_t length = engine::decodeUtf8(m_password->text()).size();
    if (length < shortestPassword || length > longestPassword)
        return refuse(*m_password, LocaleManager::getString("login.tipPW.@text"));
    m_password->setVerdict(true);

    if (m_confirmation->text() != m_password->text())
        return refuse(*m_confirmation, LocaleManager::getString("login.tipConfirmPW.@text"));
    m_confirmation->setVerdict(true);
    return true;
}

bool CreateAccountDialog::refuse(FormField& field, const std::string& reason) {
    tell(reason);
    field.setVerdict(false);
    field.input().setFocus();
    return false;
}

} // namespace ruvid::shell
