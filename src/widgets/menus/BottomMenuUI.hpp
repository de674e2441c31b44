#pragma once

#include "config/constants/ApplicationCMD.hpp"
#include "widgets/tutorial/ButtonHint.hpp"

#include <array>

namespace ruvid::ui {
class GButton;
}

namespace ruvid::widgets {

/// The bar at the bottom of the mine, 1080 wide: the buttons to the store, the shop, the ad boost, the
/// overview, the world map and the daily sign-in, and the hints that `TUTORIALNEXT` puts on three of them.
class BottomMenuUI : public Sprite {
public:
    /// From the bar's origin to the bottom of the screen.
    static constexpr double barHeight = 170;

protected:
    void onCreate() override;

private:
    void addButtons();
    void addHint(config::TutorialHint hint, ui::GButton& button, const ButtonHint::Step& step);
    void timerHandler(const std::string& timeLeft);
    void showTutorial(config::TutorialHint hint);
    void hideTutorial(config::TutorialHint hint);

    ui::GButton* m_shopBtn = nullptr;
    ui::GButton* m_promoteBtn = nullptr;
    ui::GButton* m_worldBtn = nullptr;

    /// By `TutorialHint`.
    std::array<ButtonHint*, 3> m_hints{};
};

} // namespace ruvid::widgets
