#pragma once

#include "engine/display/Sprite.hpp"
#include "widgets/parts/WideButton.hpp"

namespace ruvid::ui {
class GLabel;
}

namespace ruvid::windows {

/// One setting: its icon, its name with its present value, and the button that changes it.
class SettingRow : public Sprite {
public:
    static constexpr Size rowSize{890, 136};

    SettingRow(std::string_view icon, WideButton::Face face, Callback<> onClick);

    void show(std::string_view name, std::string_view value, std::string_view action);

    /// For what is on or off. The button names what it would do.
    void showSwitch(std::string_view name, bool isOn);

private:
    ui::GLabel* m_label;
    WideButton* m_button;
};

} // namespace ruvid::windows
