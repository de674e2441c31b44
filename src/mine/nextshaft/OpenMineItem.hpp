#pragma once

#include "engine/display/MovieClip.hpp"
#include "engine/display/Sprite.hpp"
#include "mine/nextshaft/NextShaft.hpp"
#include "mine/nextshaft/Offer.hpp"

namespace ruvid::widgets {
class ButtonHint;
}

namespace ruvid::mine {

class OpenButton;

/// Offers to open the next shaft, for cash or for super cash. The rock is blasted first, and the shaft is
/// paid for and opened when the dust has settled, if the deal still stands then.
class OpenMineItem : public Sprite {
public:
    OpenMineItem();

    void updataUI(const NextShaft& shaft);

private:
    /// What the player agreed to at the tap.
    struct Deal {
        NextShaft shaft;
        Currency currency;
        BigDecimal price;
    };

    void updateHint();
    void blast(const Offer& offer);
    void onBlastOver();
    static void open(const Deal& deal);

    NextShaft m_shaft;
    std::optional<Deal> m_deal;
    Sprite& m_buttons;
    OpenButton& m_superCashButton;
    OpenButton& m_cashButton;
    widgets::ButtonHint& m_hint;
    MovieClip& m_blast;
};

} // namespace ruvid::mine
