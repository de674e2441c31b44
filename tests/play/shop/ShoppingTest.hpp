#pragma once

#include "driver/GameTest.hpp"
#include "engine/controls/Button.hpp"
#include "protocol/tables/ShopRows.hpp"

namespace ruvid::test {

/// Plays the windows in which something is bought, collected or set.
class ShoppingTest : public GameTest {
protected:
    using enum WindowType;

    static constexpr int firstBoost = 1101;
    static constexpr int dynamite = 1103;
    static constexpr int smallestCash = 2101;

    static void openShop() { openFromMenu("shopBtn", WINDOW_SHOP_GOLD); }
    static void openStore() { openFromMenu("goldshopBtn", WINDOW_ANDROID_IAB); }
    static void openSignIn() { openFromMenu("signBtn", WINDOW_SIGN); }
    static void openSettings() { openFromMenu("settingBtn", DIALOG_SETTING); }

    /// Scrolls the open window to its top, or down to its end.
    static void scrollUp();
    static void scrollDown();

    /// The shop's tile of an item, and the button on it.
    static DisplayObject& tileOf(int itemId);
    static Button& buttonOf(int itemId);

    /// Taps the item's price, and says yes.
    static void buy(int itemId);

    /// Taps the card that announces an item away.
    static void dismissCard();

    static std::string nameOf(int itemId);
    static int owned(int itemId);

    /// A row of the running game's tables, for a test to spoil.
    static protocol::PsCfgShopGoods& goodsRow(int id);
};

} // namespace ruvid::test
