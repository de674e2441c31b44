#pragma once

#include "engine/display/Sprite.hpp"

namespace ruvid::ui {
class GLabel;
}

namespace ruvid::widgets {

/// The strip that heads a section of a window.
class WindowItemTitleBar : public Sprite {
public:
    explicit WindowItemTitleBar(std::string_view title, double width = 900, double height = 75);

    void setText(std::string_view title);

private:
    ui::GLabel* m_nameLabel;
};

} // namespace ruvid::widgets
