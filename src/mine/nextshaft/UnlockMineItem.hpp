#pragma once

#include "engine/display/Sprite.hpp"
#include "mine/nextshaft/NextShaft.hpp"
#include "mine/nextshaft/Offer.hpp"

namespace ruvid::ui {
class GLabel;
}

namespace ruvid::widgets {
class AmountTag;
}

namespace ruvid::mine {

/// Offers to unlock the next shaft for cash, which starts its count-down.
class UnlockMineItem : public Sprite {
public:
    UnlockMineItem();

    void updataUI(const NextShaft& shaft);

private:
    void showAffordable(bool affordable);
    void unlock() const;

    Offer m_offer;
    ui::GLabel& m_costTitle;
    widgets::AmountTag& m_cost;
    ui::GLabel& m_duration;
    int m_lockSeconds = 0;
};

} // namespace ruvid::mine
