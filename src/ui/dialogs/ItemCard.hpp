#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::ui {

class GIcon;
class GLabel;

/// A large card that presents one item, between a heading and the item's name.
class ItemCard : public Sprite {
public:
    static constexpr Rect cardArea{435, 384, 276, 360};

    ItemCard();

    void setHeading(std::string_view heading);

    /// A picture that is taller than an item's is raised by `lift`.
    void showItem(std::string_view name, int iconRes, double lift = 0);

private:
    GLabel* m_heading;
    GLabel* m_name;
    GIcon* m_icon;
};

} // namespace ruvid::ui
