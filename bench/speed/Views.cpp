/*
 * Lists windows and screens of the game as views, each with a way to open it and a way to tell
 * whether it is open. The helpers only pack calls into these views; a window's data is made when
 * it is opened, from the state of the running game at that time. A view that lies above another
 * also carries what opens its parent. The way back closes the windows before it looks at the
 * screen.
 */
#include "speed/Views.hpp"

#include "config/tables/MetadataManager.hpp"
#include "config/tables/RuvidMetadataManager.hpp"
#include "model/GameWorldModelLocator.hpp"
#include "model/shop/ShopModelLocator.hpp"
#include "ui/dialogs/UseOrBuyItemEffect.hpp"
#include "ui/navigation/ScreenManager.hpp"
#include "ui/navigation/UIFaceManager.hpp"
#include "ui/navigation/WindowManager.hpp"
#include "widgets/WindowInputs.hpp"
#include "windows/managers/Manager.hpp"
#include "windows/shop/ShopTables.hpp"
#include "world/rules/Prestige.hpp"

namespace ruvid::bench {

namespace {

using enum protocol::PePropCategory2;
using enum WindowType;
using ui::WindowData;

// Both lambdas copy what they use, so the view can outlive the arguments. The current window is
// not hidden, which lets a child open above its parent.
View window(std::string_view name, WindowType id, const Callback<WindowData()>& data = {}) {
    return {name, [=] { WindowManager::showWindow(id, data(), /*hideCurrent=*/false); },
            [=] { return WindowManager::isOpen(id); }};
}

// Takes only the parent's own opening, not that of a parent further up, so this reaches one level
// deep.
View above(const View& parent, View view) {
    view.openParent = parent.open;
    return view;
}

View screen(std::string_view name, ScreenType id) {
    return {name, [=] { ScreenManager::setCurrentScreen(id); }, [=] { return ScreenManager::isOpen(id); }};
}

// The amount goes into the world's fields, and the returned data stays empty.
WindowData idleEarnings() {
    auto& world = GameWorldModelLocator::instance();
    world.haveGetIdleValue = false;
    world.idleCollectValue = 1e20;
    return {};
}

WindowData firstManager() {
    // Needs a manager in the first shaft, since there is no fallback for an empty result.
    return windows::Manager::at(StationId::shaft(0)).value();
}

WindowData nextPrestige() {
    const auto& tables = config::RuvidMetadataManager::instance();
    return world::Prestige::of(*tables.getMineItem(GameWorldModelLocator::firstMineId));
}

template <protocol::PePropCategory2 category>
WindowData firstGoods() {
    // Needs at least one shop item of the category, as front() has no meaning on an empty list.
    return ShopModelLocator::getGoldShopItemsByType(category).front().value().cfgData;
}

WindowData firstGift() {
    return model::ShopGoodsData{.cfgData = *windows::ShopTables::goods(ShopModelLocator::CHARGE_GIFT_1),
                                .num = 1};
}

WindowData boughtItem() {
    // Points into the loaded metadata instead of copying the item, so the tables have to stay
    // loaded while the window uses it.
    return ui::UseOrBuyItemData{&config::MetadataManager::instance().metadata().propList.front(), true};
}

} // namespace

std::span<const View> allViews() {
    // Static, like the array, so that the list is built once and the returned span stays valid.
    // The named views are those that serve as parents as well as entries.
    static const View managers = window("managers", WINDOW_MANAGER, [] { return StationId::shaft(0); });
    static const View map = screen("world map", ScreenType::WORLD_SCREEN);
    static const View shop = window("shop", WINDOW_SHOP_GOLD);
    static const View store = window("store", WINDOW_ANDROID_IAB);
    static const View settings = window("settings", DIALOG_SETTING);
    static const std::array views{
        map,
        above(map, window("prestige", WINDOW_ZENGSHOU, &nextPrestige)),
        window("upgrade", WINDOW_UPGRADE, [] { return StationId::shaft(0); }),
        managers,
        above(managers, window("sale", WINDOW_MANAGER_SELL, &firstManager)),
        window("overview", WINDOW_OVERVIEW),
        window("multiplier", WINDOW_INCOME_INCREASE, [] { return IncomeIncreaseData(); }),
        window("idle earnings", DIALOG_AD_COLLECT, &idleEarnings),
        window("ad boost", DIALOG_AD_SPEEDUP),
        shop,
        above(shop, window("buying a boost", WINDOW_BUY_CONFIRM, &firstGoods<PC2_BOOST>)),
        above(shop, window("buying cash", WINDOW_BUY_GOLD_CONFIRM, &firstGoods<PC2_INSTANT_CASH>)),
        store,
        above(store, window("gift", WINDOW_GIFT, &firstGift)),
        window("daily reward", WINDOW_SIGN),
        settings,
        above(settings, window("language", DIALOG_SETTING_LANG)),
        window("developer tools", DIALOG_SETTING_GM),
        window("item card", WINDOW_SELLORBUY_ITEM, &boughtItem),
        window("login", DIALOG_LOGIN),
        window("new account", DIALOG_CREATE_ACCOUNT),
        window("servers", WINDOW_SERVERS),
        window("web page", WINDOW_WEB_PAGE, [] { return ui::WebPageData{"https://example.org/"}; }),
    };
    return views;
}

void backToMine() {
    WindowManager::hideAllWindow();
    // If the mine is already the current screen, it is left as it is instead of being set again.
    if (ScreenManager::currentScreen() != ScreenType::GAMEWORLD_SCREEN)
        ScreenManager::setCurrentScreen(ScreenType::GAMEWORLD_SCREEN);
}

} // namespace ruvid::bench
