/*
 * Binds window ids to what makes the windows, and passes the shared options on to `WindowManager`.
 * Single windows all go through `registWindow`, where a class is turned into a `ViewContent`
 * first; tabbed groups go through `registGroup`, which the normal and the flat variant share. Both
 * routes set `modalAutoHide` to false, so a change to that rule has to be made in two places.
 */
#include "shell/controllers/WindowController.hpp"

#include "shell/accounts/LoginManager.hpp"
#include "shell/accounts/dialogs/CreateAccountDialog.hpp"
#include "shell/accounts/dialogs/LoginDialog.hpp"
#include "shell/accounts/dialogs/ServerWindow.hpp"
#include "ui/dialogs/EmbedWebPage.hpp"
#include "ui/dialogs/UseOrBuyItemEffect.hpp"
#include "ui/resources/ResourcePath.hpp"
#include "windows/income/ADSpeedUpWindow.hpp"
#include "windows/income/IdleCollectWindow.hpp"
#include "windows/income/IncomeIncreaseWindow.hpp"
#include "windows/managers/ManagerSellWindow.hpp"
#include "windows/managers/ManagerWindow.hpp"
#include "windows/overview/OverviewWindow.hpp"
#include "windows/settings/GmWindow.hpp"
#include "windows/settings/SelectLanguageDialog.hpp"
#include "windows/settings/SettingWindow.hpp"
#include "windows/shop/ConfirmBuyWindow.hpp"
#include "windows/shop/ShopGoldWindow.hpp"
#include "windows/sign/SignWindow.hpp"
#include "windows/store/AndroidIABWindow.hpp"
#include "windows/store/ShopGiftWindow.hpp"
#include "windows/upgrade/UpgradeWindow.hpp"
#include "world/ReliveWindow.hpp"

namespace ruvid::shell {

namespace {

// The settings window takes the device's id in its constructor, so it needs a factory and not the
// template overload. The id is read when the factory runs, not at registration, so a later
// identification still counts.
std::shared_ptr<Window> makeSettings() {
    return make<windows::SettingWindow>(LoginManager::identity().deviceUdid);
}

using GroupStyle = ui::WindowGroupOptions::Style;

void registGroup(WindowType id, ui::WindowGroupOptions group, std::string_view textureSource) {
    // Without a texture source the group's `texturePath` keeps the value it came with. With one,
    // the name is turned into that source's dictionary of files.
    if (!textureSource.empty())
        group.texturePath = ResourcePath::getTextureDictionary(textureSource);
    // Groups leave `singleShow` at its default, since neither variant takes it.
    WindowManager::registWindowGroup(id, std::move(group), {.modalAutoHide = false});
}

} // namespace

// The web page alone asks for `singleShow`, and the settings alone bring a factory; each other
// line names a class and takes the defaults.
void WindowController::initController() {
    using enum WindowType;

    // The web page and the accounts.
    registWindow<ui::EmbedWebPage>(WINDOW_WEB_PAGE, /*singleShow=*/true);
    registWindow<LoginDialog>(DIALOG_LOGIN);
    registWindow<ServerWindow>(WINDOW_SERVERS);
    registWindow<CreateAccountDialog>(DIALOG_CREATE_ACCOUNT);

    // Settings.
    registWindow(DIALOG_SETTING, ui::ViewContent(&makeSettings));
    registWindow<windows::SelectLanguageDialog>(DIALOG_SETTING_LANG);
    registWindow<windows::GmWindow>(DIALOG_SETTING_GM);

    // The stations and their managers.
    registWindow<windows::UpgradeWindow>(WINDOW_UPGRADE);
    registWindow<windows::OverviewWindow>(WINDOW_OVERVIEW);
    registWindow<windows::ManagerWindow>(WINDOW_MANAGER);
    registWindow<windows::ManagerSellWindow>(WINDOW_MANAGER_SELL);

    // Store, shop and items.
    registWindow<windows::AndroidIABWindow>(WINDOW_ANDROID_IAB);
    registWindow<windows::ShopGoldWindow>(WINDOW_SHOP_GOLD);
    registWindow<windows::ShopGiftWindow>(WINDOW_GIFT);
    registWindow<windows::ConfirmBuyWindow>(WINDOW_BUY_CONFIRM);
    registWindow<windows::ConfirmBuyGoldWindow>(WINDOW_BUY_GOLD_CONFIRM);
    registWindow<ui::UseOrBuyItemEffect>(WINDOW_SELLORBUY_ITEM);

    // Rewards.
    registWindow<windows::SignWindow>(WINDOW_SIGN);
    registWindow<windows::ADSpeedUpWindow>(DIALOG_AD_SPEEDUP);
    registWindow<windows::IdleCollectWindow>(DIALOG_AD_COLLECT);
    registWindow<windows::IncomeIncreaseWindow>(WINDOW_INCOME_INCREASE);

    // Prestige.
    registWindow<world::ReliveWindow>(WINDOW_ZENGSHOU);
}

// The template overload ends here too, so this is the one place where a single window's options
// are made.
void WindowController::registWindow(WindowType id, ui::ViewContent window, bool singleShow) {
    WindowManager::registWindow(id, std::move(window), {.modalAutoHide = false, .singleShow = singleShow});
}

void WindowController::registWindowGroup(WindowType id, std::vector<WindowType> windows,
                                         std::string_view textureSource,
                                         std::optional<ui::ResourceName> textureID) {
    registGroup(
        id, {.fullList = std::move(windows), .textureID = std::move(textureID), .style = GroupStyle::Normal},
        textureSource);
}

// It differs from `registWindowGroup` in the style alone; a parameter added to one belongs in the
// other.
void WindowController::registFlatWindowGroup(WindowType id, std::vector<WindowType> windows,
                                             std::string_view textureSource,
                                             std::optional<ui::ResourceName> textureID) {
    registGroup(
        id, {.fullList = std::move(windows), .textureID = std::move(textureID), .style = GroupStyle::Flat},
        textureSource);
}

} // namespace ruvid::shell
