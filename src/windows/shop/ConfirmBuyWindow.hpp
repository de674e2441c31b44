#pragma once

#include "protocol/tables/ShopRows.hpp"
#include "ui/dialogs/DialogFlat.hpp"

namespace ruvid::ui {
class GIcon;
}

namespace ruvid::windows {

/// Asks whether to buy a boost for super cash. It only announces a yes: the shop looks at the wallet and
/// sells.
class ConfirmBuyWindow : public DialogFlat, public Receives<protocol::PsCfgShopGoods> {
public:
    ConfirmBuyWindow() : ConfirmBuyWindow("shop.buyItemDes.@text") {}

protected:
    explicit ConfirmBuyWindow(std::string descriptionKey);

    void initialize() override;
    void onData() override;

private:
    void addItem();
    void addPrice();
    void addConfirmButton();

    void showPrice(const protocol::PsCfgProp& currency, int price);
    void onConfirm();

    std::string m_descriptionKey;
    ui::GLabel* m_desLabel = nullptr;
    ui::GIcon* m_itemIcon = nullptr;
    Sprite* m_priceLine = nullptr;
    ui::GIcon* m_priceIcon = nullptr;
    ui::GLabel* m_priceLabel = nullptr;
};

/// The same question for instant cash.
class ConfirmBuyGoldWindow : public ConfirmBuyWindow {
public:
    ConfirmBuyGoldWindow() : ConfirmBuyWindow("shop.buyLable.@text") {}
};

} // namespace ruvid::windows
