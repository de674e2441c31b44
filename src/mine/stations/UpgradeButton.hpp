#pragma once

#include "engine/display/Sprite.hpp"
#include "model/records/MineState.hpp"

namespace ruvid::ui {
class GButton;
class GLabel;
} // namespace ruvid::ui

namespace ruvid::mine {

class UpItem;

/// The button that shows a station's level and opens its upgrade window, with the arrow that says when the
/// player can pay for the next level.
class UpgradeButton : public Sprite {
public:
    explicit UpgradeButton(StationId station);

    /// Shows the level that the game model has.
    void updata();
    void updateArrow();

    void upgreadHandler() const;

    [[nodiscard]] ui::GButton& button() const { return *m_button; }

protected:
    void onCreate() override;

private:
    StationId m_station;
    ui::GButton* m_button;
    ui::GLabel* m_caption;
    ui::GLabel* m_level;
    UpItem* m_arrow;
};

} // namespace ruvid::mine
