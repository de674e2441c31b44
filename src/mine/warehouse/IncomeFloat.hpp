#pragma once

#include "engine/display/Sprite.hpp"
#include "framework/number/BigDecimal.hpp"

namespace ruvid::ui {
class GLabel;
}

namespace ruvid::widgets {
class AmountTag;
}

namespace ruvid::mine {

/// The amount that rises over the warehouse after a delivery, with the multiplier that it was paid at.
class IncomeFloat : public Sprite {
public:
    IncomeFloat();

    void show(const BigDecimal& ore, double multiplier);
    void hide();

private:
    widgets::AmountTag* m_amount;
    ui::GLabel* m_multiplier;
};

} // namespace ruvid::mine
