#pragma once

#include "config/constants/ApplicationCMD.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"

namespace ruvid::widgets {

/// The shower of coins that celebrates a gain: they fly from the lower screen into a counter's icon, which
/// throbs while they arrive. It belongs at the origin of a container that is 1080 wide.
class FlyMoneyEffect : public Sprite {
public:
    FlyMoneyEffect();

    /// Gives false, and does nothing, while an earlier shower is under way.
    bool play(Image& target, config::Currency currency);

private:
    struct Coin {
        Image* image;
        Point start;
        Seconds flightTime;
    };

    void makeCoins();
    void showMoment(double seconds);
    void swellTarget(double extraScale) const;
    void finish();

    std::vector<Coin> m_coins;
    std::shared_ptr<Image> m_target;
    Point m_targetPlace;
    double m_targetScale = 1;
    Point m_destination;
};

} // namespace ruvid::widgets
