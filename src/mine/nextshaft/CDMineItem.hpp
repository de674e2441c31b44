#pragma once

#include "engine/display/Sprite.hpp"
#include "mine/nextshaft/NextShaft.hpp"
#include "mine/nextshaft/Offer.hpp"
#include "widgets/parts/CountDown.hpp"

namespace ruvid::ui {
class GLabel;

}

namespace ruvid::mine {

/// Shows the count-down to the next shaft. A video takes half an hour off it; super cash ends it, at a price
/// in proportion to the time that was left when it was last shown anew.
class CDMineItem : public Sprite {
public:
    CDMineItem();

    void updataUI(const NextShaft& shaft);

    /// Stops the clock, while another widget shows.
    void stop() { m_countDown.stop(); }

private:
    void showTimeLeft(std::int64_t seconds);
    void watchVideo();
    void buyOff() const;
    void rewardVideo(const NextShaft& shaft) const;
    void announce() const;

    NextShaft m_shaft;
    ui::GLabel* m_timeLeft = nullptr;
    ui::GButton& m_videoButton;
    Offer m_buyOff;
    CountDown m_countDown;
};

} // namespace ruvid::mine
