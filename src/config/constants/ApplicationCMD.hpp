#pragma once

#include "config/constants/ScreenType.hpp"
#include "framework/events/Event.hpp"
#include "platform/core/Callback.hpp"
#include "platform/core/Time.hpp"
#include "protocol/tables/Kinds.hpp"

#include <string>
#include <vector>

namespace ruvid::framework {
class BigDecimal;
}

namespace ruvid::protocol {
struct PsCfgShopGoods;
struct ScDailyBonusInfo;
} // namespace ruvid::protocol

namespace ruvid::net {
struct ServerVO;
}

namespace ruvid::config {

/// What the loading view is to make of a message.
enum class LoadingState { Message = 0, Retry = 1, Finished = 2 };

/// The wallet's cash and its super cash.
enum class Currency { Gold, Money };

/// Why an item is shown to the player, and so what its id means.
enum class ItemSource { PackReceived = 1, ItemReceived = 2, ItemUsed = 3 };

/// The buttons of the bottom menu that the tutorial points at.
enum class TutorialHint { Shop, Ad, World };

/// A pack of super cash in the store.
struct ChargeInfoData {
    int chargeID = 0; ///< The payment product, and the pack's picture.
    std::string icon;
    std::string platformMoney; ///< US dollars.
    std::string gold;          ///< Super cash.
    std::string extraInfo;
};

/// The events by which the game's modules tell one another what has happened.
namespace ApplicationCMD {

using Amount = const framework::BigDecimal&;
using Text = const std::string&;

// Life cycle and loading.

inline constexpr Event<> ON_GAME_DEACTIVATE{"ApplicationCMD_ON_GAME_DEACTIVATE"};
inline constexpr Event<> ON_GAME_ACTIVATE{"ApplicationCMD_ON_GAME_ACTIVATE"};
inline constexpr Event<> ON_GAME_SUSPEND{"ApplicationCMD_ON_GAME_SUSPEND"};
inline constexpr Event<ScreenType> SCREEN_ENTER{"ApplicationCMD_screen_enter"};

/// The state, the line to show, and what the retry button does from now on.
inline constexpr Event<LoadingState, Text, const Callback<>&> LOADING_STATE{"ApplicationCMD_LOADING_STATE"};

// Servers and accounts.

/// The uptime at which the ping left, and the server's time stamp.
inline constexpr Event<Milliseconds, int> PING{"ApplicationCMD_PING"};
inline constexpr Event<const net::ServerVO&> SELECT_SERVER{"ApplicationCMD_SELECT_SERVER"};
inline constexpr Event<> SETTING_WINDOW_LOGOUT_GAME{"ApplicationCMD_SETTING_WINDOW_LOGOUT_GAME"};

/// The user id, name and password of the guest account.
inline constexpr Event<Text, Text, Text> TW_GET_QUICK_USER_SUCCESS{
    "ApplicationCMD_TW_GET_QUICK_USER_SUCCESS"};
inline constexpr Event<> TW_CHANGE_PW_SUCCESS{"ApplicationCMD_TW_CHANGE_PW_SUCCESS"};
inline constexpr Event<> TW_CREATE_ACCOUNT_SUCCESS{"ApplicationCMD_TW_CREATE_ACCOUNT_SUCCESS"};

// Hooks for the SDKs of other distribution channels.

inline constexpr Event<> ON_CREATE_ROLE{"ApplicationCMD_ON_CREATE_ROLE"};
inline constexpr Event<> ON_GAME_ENTER{"ApplicationCMD_ON_GAME_ENTER"};
inline constexpr Event<> CREATE_ROLE_BUTTON_CLICKED{"ApplicationCMD_CREATE_ROLE_BUTTON_CLICKED"};

/// The user id.
inline constexpr Event<Text> GC_LOGIN_SUCCESS{"ApplicationCMD_GC_LOGIN_SUCCESS"};

/// The order id and its token.
inline constexpr Event<Text, Text> GC_ORDER_ID{"ApplicationCMD_GC_ORDER_ID"};
inline constexpr Event<Text> GC_PAY_URL_RESPONSE{"ApplicationCMD_GC_PAY_URL_RESPONSE"};
inline constexpr Event<int> GC_ACCOUNT_BALANCE{"ApplicationCMD_GC_ACCOUNT_BALANCE"};

/// The packs on offer, and extra information.
inline constexpr Event<const std::vector<ChargeInfoData>&, Text> GC_CHARGE_LIST{
    "ApplicationCMD_GC_CHARGE_LIST"};

// Store and shop.

inline constexpr Event<> ON_ANDROID_IAB_READY{"ApplicationCMD_ON_ANDROID_IAB_READY"};

/// The store's product id and the order's payload.
inline constexpr Event<Text, Text> SC_PAYMENT_CREATE_ORDER{"ApplicationCMD_SC_PAYMENT_CREATE_ORDER"};
inline constexpr Event<> PAYMENT_MONEY_OK{"ApplicationCMD_PAYMENT_MONEY_OK"};
inline constexpr Event<> PAYMENT_PACK_OK{"ApplicationCMD_PAYMENT_PACK_OK"};
inline constexpr Event<> SHOP_GIFT_REFRESH{"ApplicationCMD_SHOP_GIFT_REFRESH"};
inline constexpr Event<> SHOP_GOODS_REFRESH{"ApplicationCMD_SHOP_GOODS_REFRESH"};
inline constexpr Event<const protocol::PsCfgShopGoods&> SHOP_ON_BUY{"ApplicationCMD_SHOP_ON_BUY"};

/// An amount has been credited.
inline constexpr Event<Currency> GET_MONEY_EFFECT{"GET_MONEY_EFFECT"};

/// With the id of the pack or of the item.
inline constexpr Event<ItemSource, int> ITEM_USE{"ITEM_USE"};

// The production line.

/// The floor, 0 being the surface, and whether the car is on its way back up.
inline constexpr Event<int, bool> ELEVATOR_ARRIVE{"ApplicationCMD_ELEVATOR_ARRIVE"};

/// A shaft's answer to the arrival: the ore in its box.
inline constexpr Event<Amount> BOX_LOADINGGOODSE{"ApplicationCMD_BOX_LOADINGGOODSE"};

/// The floor, and the ore that was loaded there.
inline constexpr Event<int, Amount> ELEVATOR_LOADINGGOODSE{"ApplicationCMD_ELEVATOR_LOADINGGOODSE"};

/// The wheels for travel, unloading and storage: the time for half a turn, and whether it goes backwards.
inline constexpr Event<Seconds, bool> ELEVATOR_CHILUN_YUNDONG{"ApplicationCMD_ELEVATOR_CHILUN_YUNDONG"};
inline constexpr Event<Seconds, bool> ELEVATOR_ARRIVE_XIEHUO{"ApplicationCMD_ELEVATOR_ARRIVE_XIEHUO"};
inline constexpr Event<Seconds, bool> ELEVATOR_ARRIVE_ZHUANGHUO{"ApplicationCMD_ELEVATOR_ARRIVE_ZHUANGHUO"};

inline constexpr Event<> OPEN_NEW_MINE_LAYER{"ApplicationCMD_OPEN_NEW_MINE_LAYER"};
inline constexpr Event<> PLAYER_UPDATE{"ApplicationCMD_PLAYER_UPDATE"};

/// Another mine's saved state has been loaded. `PLAYER_UPDATE` follows.
inline constexpr Event<> SELECT_WORLD{"SELECT_WORLD"};

// Managers.

/// The index of the shaft.
inline constexpr Event<int> MANAGER_CHANGE{"ApplicationCMD_MANAGER_CHANGE"};

/// Each with the id of a manager; for `MANAGER_START_BUFF`, 0 names none.
inline constexpr Event<int> MANAGERLISTITEM_DESIGNATE{"ApplicationCMD_MANAGERLISTITEM_DESIGNATE"};
inline constexpr Event<int> MANAGER_DELETE{"ApplicationCMD_MANAGER_DELETE"};
inline constexpr Event<int> MANAGER_START_BUFF{"ApplicationCMD_MANAGER_START_BUFF"};

inline constexpr Event<WorkerType> MANAGER_BUFF_END{"ApplicationCMD_MANAGER_BUFF_END"};

// Rewards and the tutorial.

inline constexpr Event<const protocol::ScDailyBonusInfo&> DAILY_SIGN{"ApplicationCMD_DAILY_SIGN"};
inline constexpr Event<> INCOMEINCREASE_REFRESH{"ApplicationCMD_INCOMEINCREASE_REFRESH"};

/// A prestige has been carried out.
inline constexpr Event<> RELIVEWINDOW_ADHANDLER{"RELIVEWINDOW_ADHANDLER"};

/// Whether the tutorial's first phase is running.
inline constexpr Event<bool> NEWBIE_PHASE{"NEWBIE_PHASE"};

/// The id of the step whose pointer was tapped, or -1.
inline constexpr Event<int> NEWBIE_STEP{"NEWBIE_STEP"};
inline constexpr Event<TutorialHint> TUTORIALNEXT{"TUTORIALNEXT"};
inline constexpr Event<TutorialHint> TUTORIALHIDE{"TUTORIALHIDE"};

} // namespace ApplicationCMD

} // namespace ruvid::config

namespace ruvid {
namespace ApplicationCMD = config::ApplicationCMD;
}
