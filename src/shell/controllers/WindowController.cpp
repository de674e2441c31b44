#include "shell/controllers/WindowController.hpp"

#include "shell/accounts/dialogs/CreateAccountDialog.hpp"
#include "shell/accounts/dialogs/LoginDialog.hpp"
#include "shell/accounts/dialogs/ServerWindow.hpp"
#include "ui/dialogs/EmbedWebPage.hpp"
#include "ui/dialogs/UseOrBuyItemEffect.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "windows/income/ADSpeedUpWindow.hpp"
#include "windows/income/IdleCollectWindow.hpp"
#include "windows/income/IncomeIncreaseWindow.hpp"
#include "windows/managers/ManagerSellWindow.hpp"
#include "windows/managers/ManagerWindow.hpp"
#include "windows/overview/OverviewWindow.hpp"
#include "windows/upgrade/UpgradeWindow.hpp"
#include "world/ReliveWindow.hpp"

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
    registWindow<windows::UpgradeWindow>(WINDOW_UPGRADE);
    registWindow<windows::OverviewWindow>(WINDOW_OVERVIEW);
    registWindow<windows::ManagerWindow>(WINDOW_MANAGER);
    registWindow<windows::ManagerSellWindow>(WINDOW_MANAGER_SELL);

    // Store, shop and items.
    registWindow<ui::UseOrBuyItemEffect>(WINDOW_SELLORBUY_ITEM);

    // Rewards.
    registWindow<windows::ADSpeedUpWindow>(DIALOG_AD_SPEEDUP);
    registWindow<windows::IdleCollectWindow>(DIALOG_AD_COLLECT);
    registWindow<windows::IncomeIncreaseWindow>(WINDOW_INCOME_INCREASE);

    // Prestige.
    registWindow<world::ReliveWindow>(WINDOW_ZENGSHOU);
}

} // namespace ruvid::shell
