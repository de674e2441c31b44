/*
 * Gives the style names as compile-time constants, so that the code that registers a style and the
 * code that asks for it share one spelling. Text names are keys of the map in `StyleWather`,
 * whereas names of controls are attached with `addStyleName`. The inline namespace lets
 * `ruvid::ui` use them unqualified, and the directive at the end does so for `ruvid`.
 */
#pragma once

#include <string_view>

namespace ruvid::ui {

/// The names of the text styles and of the looks of controls.
inline namespace styleNames {

// The views point at string literals, which last as long as the program, so a view may be kept
// without copying the text.
inline constexpr std::string_view STYLE_ARTNUMBER_60 = "artNumber-60";
inline constexpr std::string_view STYLE_QQFONT_20 = "qqFont-20";
inline constexpr std::string_view STYLE_ARTBLACK_30 = "artBlack-30";

// Outlined letters, for nearly every text of the game.
inline constexpr std::string_view STYLE_BLACK_GROW_16 = "blackgrow-16";
inline constexpr std::string_view STYLE_BLACK_GROW_24 = "blackgrow-24";
inline constexpr std::string_view STYLE_BLACK_GROW_30 = "blackgrow-30";
// Both outlined sets have 16, 24 and 30 but part above that: 35 and 55 here, 40 and 50 for the
// display letters.
inline constexpr std::string_view STYLE_BLACK_GROW_35 = "blackgrow-35";
inline constexpr std::string_view STYLE_BLACK_GROW_55 = "blackgrow-55";

// Outlined display letters, for titles.
inline constexpr std::string_view STYLE_LISHU_GROW_16 = "lishugrow-16";
inline constexpr std::string_view STYLE_LISHU_GROW_24 = "lishugrow-24";
inline constexpr std::string_view STYLE_LISHU_GROW_30 = "lishugrow-30";
inline constexpr std::string_view STYLE_LISHU_GROW_40 = "lishugrow-40";
inline constexpr std::string_view STYLE_LISHU_GROW_50 = "lishugrow-50";

// The language's plain outline font.
inline constexpr std::string_view STYLE_BLACK_16 = "black-16";
// The steps 20 and 22 exist in the plain sets, not in the outlined ones.
inline constexpr std::string_view STYLE_BLACK_20 = "black-20";
inline constexpr std::string_view STYLE_BLACK_22 = "black-22";
inline constexpr std::string_view STYLE_BLACK_24 = "black-24";
// The style beneath `StyleManager::createTextField`.
inline constexpr std::string_view STYLE_BLACK_30 = "black-30";
inline constexpr std::string_view STYLE_BLACK_55 = "black-55";

// The plain bitmap font.
inline constexpr std::string_view STYLE_BLACK_16_BF = "black-bf-16";
inline constexpr std::string_view STYLE_BLACK_20_BF = "black-bf-20";
inline constexpr std::string_view STYLE_BLACK_22_BF = "black-bf-22";
inline constexpr std::string_view STYLE_BLACK_24_BF = "black-bf-24";
// Unlike the outline set, this one has no 55.
inline constexpr std::string_view STYLE_BLACK_30_BF = "black-bf-30";

// Names for controls start here. `createLabelByStyle` throws for one of them unless a text style
// is registered under the same name.
inline constexpr std::string_view STYLE_BUTTON_GREEN = "STYLE_BUTTON_GREEN";
inline constexpr std::string_view STYLE_BUTTON_BLUE = "STYLE_BUTTON_BLUE";
inline constexpr std::string_view STYLE_BUTTON_BLUE_SMALL = "STYLE_BUTTON_BLUE_SMALL";
inline constexpr std::string_view STYLE_BTN_FLAT_YELLOW = "style_btn_flat_yellow"; ///< Has the green skins.
inline constexpr std::string_view STYLE_BTN_FLAT_GREEN = "style_btn_flat_green";   ///< Has the blue skins.
inline constexpr std::string_view STYLE_BTN_FLAT_BLUE_LONG = "style_btn_flat_blue_long";
// Spelled in capitals, unlike the value of its blue counterpart. Use the constant rather than type
// the string, since a differently cased string is a different name.
inline constexpr std::string_view STYLE_BTN_FLAT_GREEN_LONG = "STYLE_BTN_FLAT_GREEN_LONG";

inline constexpr std::string_view STYLE_TABBAR_FLAT = "style_tabbar_flat";

inline constexpr std::string_view STYLE_PROGRESSBAR_EXP = "style_progressBar_exp";
inline constexpr std::string_view STYLE_PROGRESSBAR_NORMAL = "style_progressBar_normal";
inline constexpr std::string_view STYLE_PROGRESSBAR_FLAT = "style_progressBar_flat";

} // namespace styleNames

} // namespace ruvid::ui

namespace ruvid {
using namespace ui::styleNames;
}
