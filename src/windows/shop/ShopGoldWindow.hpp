#pragma once

#include "ui/controls/GList.hpp"
#include "windows/shop/ShopDialog.hpp"
#include "windows/shop/ShopGoldListItem.hpp"

namespace ruvid::windows {

class ShopColumn;
class ShopGiftItem;

/// The shop: today's gift pack, then the boosts and the instant cash that super cash buys, among them those
/// that are in the bag. It keeps nothing of its own, and is filled from the models at every opening.
class ShopGoldWindow : public ShopDialog {
public:
    ShopGoldWindow();

protected:
    void initialize() override;
    void onOpen() override;

private:
    void addColumn();
    void listen();

    void onRefresh();
    void setGiftPackList();
    void setGoodsList();

    ShopColumn* m_column = nullptr;
    ShopGiftItem* m_gift = nullptr;
    GList<ShopGoldListItem>* m_boosts = nullptr;
    GList<ShopGoldListItem>* m_instantCash = nullptr;
};

} // namespace ruvid::windows
