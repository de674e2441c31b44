#pragma once

#include "windows/shop/ShopDialog.hpp"
#include "windows/store/Checkout.hpp"

namespace ruvid::windows {

class ShopColumn;

/// The store, where real money buys super cash and the two one-time gifts. It closes when super cash has been
/// credited.
class AndroidIABWindow : public ShopDialog {
public:
    AndroidIABWindow();

protected:
    void initialize() override;
    void onOpen() override;

private:
    void addBanners();
    DisplayObject& addGiftBanner(std::string_view picture, int goodsId);
    void addPacks();
    void listen();

    void showBanners();

    Checkout m_checkout{*this};
    ShopColumn* m_column = nullptr;
    DisplayObject* m_firstGift = nullptr;
    DisplayObject* m_secondGift = nullptr;
    DisplayObject* m_commonBanner = nullptr;
};

} // namespace ruvid::windows
