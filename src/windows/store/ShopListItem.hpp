#pragma once

#include "config/constants/ApplicationCMD.hpp"
#include "ui/controls/GListItemRenderer.hpp"

namespace ruvid::windows {

class GoodsCard;

/// A tile of the store: a heap of super cash, and a button with its price in dollars that orders it.
class ShopListItem : public GListItemRenderer<config::ChargeInfoData> {
public:
    ShopListItem();

private:
    void onData(const Data& pack) override;
    void onBuy() const;

    GoodsCard& m_card;
};

} // namespace ruvid::windows
