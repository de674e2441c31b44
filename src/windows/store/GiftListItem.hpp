#pragma once

#include "model/shop/ShopGoodsData.hpp"
#include "ui/controls/GListItemRenderer.hpp"

namespace ruvid::ui {
class GIcon;
class GLabel;
} // namespace ruvid::ui

namespace ruvid::windows {

/// One line of a gift pack's contents: an item, and how many of it.
class GiftListItem : public GListItemRenderer<model::ShopPropData> {
public:
    GiftListItem();

private:
    void onData(const Data& content) override;

    ui::GIcon* m_icon;
    ui::GLabel* m_name;
    ui::GLabel* m_count;
};

} // namespace ruvid::windows
