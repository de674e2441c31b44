/*
 * Draws a setting as an icon, a line of text and a button. The constructor leaves both texts
 * empty, so the owner calls `show` or `showSwitch` to fill them, and again after the setting has
 * changed.
 */
#include "windows/settings/SettingRow.hpp"

#include "ui/texts/LocaleManager.hpp"
#include "widgets/parts/DialogParts.hpp"
#include "widgets/parts/Skins.hpp"

#include <fmt/format.h>

namespace ruvid::windows {

namespace {

constexpr Point iconCorner{30, 26};
// The label ends at x = 130 + 470 = 600, which leaves 10 before the button.
constexpr Rect labelArea{130, 0, 470, 132};
constexpr Rect buttonArea{610, 20, 256, 94};

} // namespace

SettingRow::SettingRow(std::string_view icon, WideButton::Face face, Callback<> onClick) {
    addPanel(*this, "sj_sxbj_up", Rect(rowSize), rowGrid);
    addImage(*this, icon, iconCorner);
    m_label = &addText(*this, {}, labelArea, {.size = 42});
    m_button = &addWideButton(*this, face, buttonArea, {}, std::move(onClick));
}

void SettingRow::show(std::string_view name, std::string_view value, std::string_view action) {
    m_label->setText(fmt::format("{} ({})", name, value));
    m_button->setLabel(action);
}

// Value and caption are opposites: a setting that is on reads "opened" and its button offers
// "close".
void SettingRow::showSwitch(std::string_view name, bool isOn) {
    show(name, LocaleManager::getString(isOn ? "setting.opened.@text" : "setting.closed.@text"),
         LocaleManager::getString(isOn ? "setting.close.@text" : "setting.open.@text"));
}

} // namespace ruvid::windows
