#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"

namespace ruvid::ui {
class GLabel;
}

namespace ruvid::widgets {

/// One counter of the top menu: a plate with an amount on it, and an icon over its left end.
class AmountPanel : public Sprite {
public:
    AmountPanel(std::string_view iconName, double labelX);

    void setAmount(std::string_view text);

    [[nodiscard]] Image& icon() const { return m_icon; }

protected:
    [[nodiscard]] Size plateSize() const { return m_plate.size(); }

private:
    Image& m_plate;
    Image& m_icon;
    ui::GLabel& m_label;
};

} // namespace ruvid::widgets
