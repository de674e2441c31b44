/*
 * Turns fixed tables of fonts, sizes, colours and skins into the styles that a `StyleWather`
 * holds. `registerTextStyles` puts the text table into the watcher with sizes fitted to the
 * language, while `registerControlStyles` hands over functions that dress a control. Those
 * functions fetch text formats and pictures through `StyleManager`, so these must be available by
 * the time a control is dressed. The tables last as long as the program, which lets the registered
 * functions refer to their rows.
 */
#include "ui/style/Theme.hpp"

#include "config/GameConfig.hpp"
#include "engine/controls/CheckBox.hpp"
#include "engine/controls/RadioButton.hpp"
#include "engine/controls/TabBar.hpp"
#include "engine/controls/lists/PickerList.hpp"
#include "engine/controls/scrolling/ScrollBar.hpp"
#include "ui/controls/Builders.hpp"
#include "ui/style/FontManager.hpp"
#include "ui/style/StyleWather.hpp"

namespace ruvid::ui {

namespace {

constexpr Color white = 0xFFFFFF;
constexpr Color paleGold = 0xF0E1B6;
constexpr Color amber = 0xFFBC01;
constexpr double leading = 5;

// Each pair is the adjustment of text sizes, then the size of button labels. With "en_US" a text
// style of 22 comes out at 20, with "th_TH" at 27.
constexpr std::pair<std::string_view, LanguageSizes> sizesByLanguage[] = {
    {"zh_CN", {0, 35}},  {"zh_TW", {0, 35}},  {"ja_JP", {0, 35}}, {"en_US", {-2, 24}},
    {"vi_VN", {-2, 24}}, {"ko_KR", {-1, 26}}, {"th_TH", {5, 30}},
};

struct TextStyle {
    std::string_view name;
    /// Null for the plain family of the language.
    const char* font;
    // The size before the language's adjustment, so the number in a style's name need not be the
    // size on screen.
    double size;
    Color color;
};

constexpr TextStyle textStyles[] = {
    {STYLE_ARTNUMBER_60, FontManager::FONT_NAME_ARTNUMBER60, 60, white},
    {STYLE_QQFONT_20, FontManager::FONT_NAME_QQFONT20, 20, white},
    {STYLE_ARTBLACK_30, FontManager::FONT_NAME_ARTBLACK, 30, white},
    {STYLE_BLACK_GROW_16, FontManager::FONT_NAME_BLACK30_GLOW, 16, white},
    {STYLE_BLACK_GROW_24, FontManager::FONT_NAME_BLACK30_GLOW, 24, paleGold},
    {STYLE_BLACK_GROW_30, FontManager::FONT_NAME_BLACK30_GLOW, 30, white},
    {STYLE_BLACK_GROW_35, FontManager::FONT_NAME_BLACK30_GLOW, 35, white},
    {STYLE_BLACK_GROW_55, FontManager::FONT_NAME_BLACK30_GLOW, 55, white},
    {STYLE_LISHU_GROW_16, FontManager::FONT_NAME_LISHU30_GLOW, 16, white},
    {STYLE_LISHU_GROW_24, FontManager::FONT_NAME_LISHU30_GLOW, 24, paleGold},
    {STYLE_LISHU_GROW_30, FontManager::FONT_NAME_LISHU30_GLOW, 30, white},
    {STYLE_LISHU_GROW_40, FontManager::FONT_NAME_LISHU30_GLOW, 40, white},
    {STYLE_LISHU_GROW_50, FontManager::FONT_NAME_LISHU30_GLOW, 50, white},
    {STYLE_BLACK_16, nullptr, 16, white},
    {STYLE_BLACK_20, nullptr, 20, paleGold},
    {STYLE_BLACK_22, nullptr, 22, paleGold},
    {STYLE_BLACK_24, nullptr, 24, paleGold},
    {STYLE_BLACK_30, nullptr, 30, amber},
    {STYLE_BLACK_55, nullptr, 55, amber},
    {STYLE_BLACK_16_BF, FontManager::FONT_NAME_BLACK30_BF, 16, white},
    {STYLE_BLACK_20_BF, FontManager::FONT_NAME_BLACK30_BF, 20, paleGold},
    {STYLE_BLACK_22_BF, FontManager::FONT_NAME_BLACK30_BF, 22, paleGold},
    {STYLE_BLACK_24_BF, FontManager::FONT_NAME_BLACK30_BF, 24, paleGold},
    {STYLE_BLACK_30_BF, FontManager::FONT_NAME_BLACK30_BF, 30, amber},
};

struct ButtonStyle {
    std::string_view name;
    std::string_view skins;
    double extraLabelSize = 0;
    // Without a value the button keeps the scale that it has, which need not be 1.
    std::optional<double> scale;
};

constexpr ButtonStyle buttonStyles[] = {
    {.name = STYLE_BUTTON_GREEN, .skins = "green", .scale = 0.85},
    {.name = STYLE_BUTTON_BLUE, .skins = "blue", .scale = 0.85},
    {.name = STYLE_BUTTON_BLUE_SMALL, .skins = "button_blue"},
    {.name = STYLE_BTN_FLAT_YELLOW, .skins = "green"},
    {.name = STYLE_BTN_FLAT_GREEN, .skins = "blue"},
    {.name = STYLE_BTN_FLAT_BLUE_LONG, .skins = "sjsjan", .extraLabelSize = -5},
    {.name = STYLE_BTN_FLAT_GREEN_LONG, .skins = "greenbtn"},
};

struct ProgressBarStyle {
    std::string_view name;
    std::string_view skins;
    Rect grid;
    bool hasStateText = false;
};

constexpr ProgressBarStyle progressBarStyles[] = {
    {.name = STYLE_PROGRESSBAR_EXP, .skins = "progress1", .grid = {19, 4, 175, 8}},
    {.name = STYLE_PROGRESSBAR_NORMAL, .skins = "progress4", .grid = {3, 6, 181, 18}, .hasStateText = true},
    {.name = STYLE_PROGRESSBAR_FLAT, .skins = "progressFlat", .grid = {2, 2, 227, 6}},
};

// The format is a copy, so the extra size stays with this button and does not add up from one
// button to the next.
void applyLabelFormat(Button& button, double extraSize) {
    TextFormat format = StyleManager::getButtonTextformat();
    format.size += extraSize;
    button.setLabelFormat(format);
}

// The style is dereferenced unchecked, so `STYLE_BLACK_22` must be registered before a control
// that uses this is dressed.
void applyPlainLabelFormat(Button& button) {
    button.setLabelFormat(StyleWather::styleTextRender(*StyleManager::getTextStyle(STYLE_BLACK_22)));
}

void stylePlainButton(Button& button) {
    // A button that was given a default skin of its own keeps both that skin and its size.
    if (button.skin(Button::Skin::Default))
        return;
    applySkins(button, "dfbutton");
    button.setSize(80, 30);
}

void styleCheck(Button& button) {
    button.setIcon(StyleManager::createImage("check_up"));
    button.setSelectedIcon(StyleManager::createImage("check_selected"));
    button.setLabelOffset({10, 5});
    applyPlainLabelFormat(button);
}

void styleGameButton(GButton& button, const ButtonStyle& style) {
    applySkins(button, style.skins);
    applyLabelFormat(button, style.extraLabelSize);
    if (style.scale) {
        button.setScale(*style.scale);
        button.setInitScale(*style.scale);
    }
}

// A tab that already has a skin or an icon brings its own looks; the common skins would cover or
// crowd them.
void styleTab(Button& tab) {
    if (!tab.skin(Button::Skin::Default) && !tab.icon())
        applySkins(tab, "tab");
}

void styleFlatTab(Button& tab) {
    applySkins(tab, "flatTab");
    applyLabelFormat(tab, 6);
    tab.setLabelOffset({0, -4});
}

void styleScrollThumb(Button& thumb) {
    constexpr double endLength = 1.5;
    // The width of 0 takes the texture's own, and the height is fixed at 50. The real grid needs
    // that width, so it can only be set once the image exists.
    const auto skin = StyleManager::createScale9Image("scrollBar", {0, 50}, {});
    if (skin)
        skin->setGrid({0, endLength, skin->width(), endLength});
    // Without the texture `skin` is null, and the thumb is left with no default skin.
    thumb.setSkin(Button::Skin::Default, skin);
}

void stylePickerButton(Button& button) {
    constexpr Point arrowTopRight{235, 4};
    button.setSkin(Button::Skin::Default,
                   StyleManager::createScale9Image("itemBox", {245, 48}, {3, 3, 72, 72}));
    button.setIcon(StyleManager::createImage("picker_up"));
    button.setSelectedIcon(StyleManager::createImage("picker_selected"));
    // The arrow is placed by its right edge, so its width must be known first: one 20 wide goes to
    // x 215 and ends at 235, ten short of the skin's right edge. Without the picture there is
    // nothing to place.
    if (const DisplayObject* arrow = button.icon())
        button.setIconPosition(arrowTopRight - Point(arrow->width(), 0));
    button.setLabelOffset({-22, 0});
    applyPlainLabelFormat(button);
}

void styleProgressBar(GProgressBar& bar, const ProgressBarStyle& style) {
    StyleWather::styleProgressBar(bar, StyleManager::resource(), style.skins, style.grid);
    if (style.hasStateText)
        bar.setStateTextFormat({.font = FontManager::FONT_NAME_BLACK30_GLOW, .size = 16, .color = white});
}

} // namespace

// Looks up the language in use by its exact code. One that is not in the table gets the defaults:
// no adjustment, and button labels of 30.
LanguageSizes languageSizes() {
    for (const auto& [language, sizes] : sizesByLanguage)
        if (language == config::GameConfig::instance().language)
            return sizes;
    return {};
}

// The sizes are worked out here and stored as results, so a later change of language reaches the
// text styles only when this runs again.
void registerTextStyles(StyleWather& watcher) {
    for (const TextStyle& style : textStyles)
        watcher.setTextStyle(style.name, {.font = style.font ? style.font : FontManager::FONT_NAME_BLACK30(),
                                          .size = style.size + languageSizes().textAdjustment,
                                          .color = style.color,
                                          .leading = leading});
}

void registerControlStyles(StyleWather& watcher) {
    watcher.setStyle<Button>(&stylePlainButton);
    watcher.setStyle<CheckBox>(&styleCheck);
    watcher.setStyle<RadioButton>(&styleCheck);
    // Each function keeps a reference to its table row, not a copy. That holds because the row
    // outlives the watcher's use of it; a row built inside this function would not.
    for (const ButtonStyle& style : buttonStyles)
        watcher.setStyle<GButton>([&style](GButton& button) { styleGameButton(button, style); }, style.name);
    // Several styles share the type `Button`, and only the name given here tells them apart.
    watcher.setStyle<Button>(&styleTab, TabBar::tabStyle);
    watcher.setStyle<Button>(&styleFlatTab, STYLE_TABBAR_FLAT);
    watcher.setStyle<Button>(&styleScrollThumb, engine::ScrollBar::thumbStyle);
    watcher.setStyle<Button>(&stylePickerButton, engine::PickerList::buttonStyle);
    for (const ProgressBarStyle& style : progressBarStyles)
        watcher.setStyle<GProgressBar>([&style](GProgressBar& bar) { styleProgressBar(bar, style); },
                                       style.name);
}

} // namespace ruvid::ui
