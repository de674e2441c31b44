#pragma once

#include "engine/display/Sprite.hpp"
#include "framework/number/BigDecimal.hpp"

namespace ruvid::ui {
class GLabel;
}

namespace ruvid::mine {

/// An amount after its icon, as on a box, a cart or a price button. Its origin is the middle of its left
/// edge.
class AmountTag : public Sprite {
public:
    static constexpr double defaultIconSize = 50;

    AmountTag(std::string_view icon, std::string_view textStyle, double iconSize = defaultIconSize);

    void show(const BigDecimal& amount);

    [[nodiscard]] ui::GLabel& label() const { return *m_label; }

private:
    ui::GLabel* m_label;
};

} // namespace ruvid::mine
