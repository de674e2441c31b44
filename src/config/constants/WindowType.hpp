#pragma once

namespace ruvid::config {

/// The ids that windows are registered, opened and hidden by.
enum class WindowType {
    WINDOW_WEB_PAGE = 1000,
    DIALOG_LOGIN = 1001,
    WINDOW_SERVERS = 1002,
    DIALOG_CREATE_ACCOUNT = 1003,
    WINDOW_RECHARGE = 1004, ///< Reserved.

    DIALOG_SETTING = 2000,
    DIALOG_SETTING_LANG = 2001,
    DIALOG_SETTING_GM = 2002,
    DIALOG_AD_SPEEDUP = 2010,
    DIALOG_AD_COLLECT = 2011, ///< The idle earnings.
    WINDOW_ZENGSHOU = 2020,   ///< Prestige.

    WINDOW_UPGRADE = 2101,
    WINDOW_OVERVIEW = 2102,
    WINDOW_MANAGER = 2103,
    WINDOW_MANAGER_SELL = 2104,

    GROUP_SHOP = 3000,         ///< Reserved.
    WINDOW_ANDROID_IAB = 3001, ///< The store, for real money.
    WINDOW_SHOP_GOLD = 3002,   ///< The shop, for super cash.
    WINDOW_GIFT = 3003,
    WINDOW_BUY_CONFIRM = 3004,
    WINDOW_BUY_GOLD_CONFIRM = 3005,

    GROUP_SIGN = 4000, ///< Reserved.
    WINDOW_SIGN = 4001,

    WINDOW_INCOME_INCREASE = 5001,
    WINDOW_SELLORBUY_ITEM = 5002,
};

} // namespace ruvid::config

namespace ruvid {
using config::WindowType;
}
