#pragma once

#include "ui/controls/GList.hpp"
#include "windows/shop/ShopDialog.hpp"
#include "windows/store/Checkout.hpp"
#include "windows/store/GiftListItem.hpp"

namespace ruvid::windows {

class PackBanner;

/// Shows what a gift pack holds, and orders it. The billing credits and records the pack; this window then
/// closes, and gives way to the one that it was opened from.
class ShopGiftWindow : public ShopDialog, public Receives<model::ShopGoodsData> {
protected:
    void initialize() override;
    void onData() override;
    void onClose() override;

private:
    void addContents();
    void addBuyButton();

    void showBanner(const protocol::PsCfgPropPack* pack);

    /// Says whether the tables know every item.
    bool showContents(const protocol::PsCfgPropPack* pack);
    void onBuy() const;

    Checkout m_checkout{*this};
    PackBanner* m_banner = nullptr;
    GList<GiftListItem>* m_giftItems = nullptr;
    Button* m_buyButton = nullptr;
};

} // namespace ruvid::windows
