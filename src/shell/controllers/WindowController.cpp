#include "shell/controllers/WindowController.hpp"

#include "shell/accounts/dialogs/CreateAccountDialog.hpp"
#include "shell/accounts/dialogs/LoginDialog.hpp"
#include "shell/accounts/dialogs/ServerWindow.hpp"
#include "ui/dialogs/EmbedWebPage.hpp"
#include "ui/dialogs/UseOrBuyItemEffect.hpp"
#include "ui/navigation/WindowManager.hpp"

namespace ruvid::shell {

namespace {

/// Every window is modal, and a touch beside it leaves it open unless it asks for that itself.
template <typename View>
void registWindow(WindowType id, bool singleShow = false) {
    WindowManager::registWindow<View>(id, {.modalAutoHide = false, .singleShow = singleShow});
}

} // namespace

void WindowController::initController() {
    using enum WindowType;

    // The web page and the accounts.
    registWindow<ui::EmbedWebPage>(WINDOW_WEB_PAGE, /*singleShow=*/true);
    registWindow<LoginDialog>(DIALOG_LOGIN);
    registWindow<ServerWindow>(WINDOW_SERVERS);
    registWindow<CreateAccountDialog>(DIALOG_CREATE_ACCOUNT);

    // Settings.

    // The stations and their managers.

    // Store, shop and items.
    registWindow<ui::UseOrBuyItemEffect>(WINDOW_SELLORBUY_ITEM);

    // Rewards.

    // Prestige.
}

} // namespace ruvid::shell
