#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/text/TextFormat.hpp"
#include "framework/number/BigDecimal.hpp"

namespace ruvid::ui {
class GLabel;
}

namespace ruvid::widgets {

/// An amount after its icon, as on a box, a price button or a list row. It is placed by the middle of its
/// left edge or, with another alignment, by its centre or the middle of its right edge, whatever it shows.
class AmountTag : public Sprite {
public:
    static constexpr double defaultIconSize = 50;

    AmountTag(std::string_view icon, std::string_view textStyle, double iconSize = defaultIconSize,
              HAlign align = HAlign::Left);

    /// The icon of the currency with that item id.
    [[nodiscard]] static std::string currencyIcon(int itemId);

    void show(const BigDecimal& amount);

    /// For what is more than an amount: "12K/S", "1.5X".
    void setText(std::string_view text);

    void setIcon(std::string_view icon);

    [[nodiscard]] Image& icon() const { return m_icon; }
    [[nodiscard]] ui::GLabel& label() const { return m_label; }

private:
    Image& m_icon;
    ui::GLabel& m_label;
    HAlign m_align;
};

} // namespace ruvid::widgets
