#pragma once

#include "model/shop/ShopGoodsData.hpp"
#include "ui/controls/GListItemRenderer.hpp"

namespace ruvid::ui {
class GLabel;
}

namespace ruvid::widgets {
class AmountTag;
class TutorialImg;
} // namespace ruvid::widgets

namespace ruvid::windows {

class GoodsCard;

/// A tile of the shop. Its button uses an item that is in the bag, and else offers one for super cash; it is
/// dimmed while the super cash falls short. Without goods it is an empty slot.
class ShopGoldListItem : public GListItemRenderer<std::optional<model::ShopGoodsData>> {
public:
    ShopGoldListItem();

private:
    void onCreate() override;
    void addOwnedStrip();

    void onData(const Data& goods) override;
    void showPrice(const model::ShopGoodsData& goods);
    void updateNum(int count);
    void showAffordable();
    void onBtnClick() const;

    /// Of goods that the button would buy, rather than use or take for free.
    std::optional<int> m_salePrice;

    DisplayObject* m_emptySlot;
    GoodsCard* m_card;
    widgets::AmountTag* m_price;
    Sprite* m_ownedStrip = nullptr;
    ui::GLabel* m_ownedCount = nullptr;
    widgets::TutorialImg* m_hint;
};

} // namespace ruvid::windows
