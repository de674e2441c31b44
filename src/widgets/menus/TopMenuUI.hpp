#pragma once

#include "config/constants/ApplicationCMD.hpp"
#include "engine/display/Sprite.hpp"

namespace ruvid::widgets {

class AmountPanel;
class BoostedPanel;
class FlyMoneyEffect;

/// Which parts a top menu has.
struct TopMenuParts {
    bool showspeed = true;
    bool showgold = true;
    bool showmoney = true;
    bool showsetting = true;
};

/// The bar at the top of the mine and of the world map, 1080 wide: the idle income, the cash and the super
/// cash, the running boosts and the settings button.
///
/// In the mine it also keeps the game model's multipliers and stored incomes up to date, once a second.
class TopMenuUI : public Sprite {
public:
    static constexpr TopMenuParts cashOnly{.showspeed = false, .showmoney = false, .showsetting = false};

    explicit TopMenuUI(TopMenuParts parts = {}) : m_parts(parts) {}

protected:
    void onCreate() override;

private:
    void addPanels();
    void startRateClock();
    void onRateProgress();
    void updataStore();
    void updataVaule();
    void updataCurrency();
    void playEffectHandler(config::Currency currency);

    TopMenuParts m_parts;
    BoostedPanel* m_speedSp = nullptr;
    BoostedPanel* m_goldSp = nullptr;
    AmountPanel* m_moneySp = nullptr;
    FlyMoneyEffect* m_flayEffect = nullptr;
};

} // namespace ruvid::widgets
