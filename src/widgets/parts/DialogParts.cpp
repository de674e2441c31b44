/*
 * Wraps the general label, panel and button builders in shared styles, sizes and placement. The
 * builders add their part to the given parent and return a reference, so the caller can adjust it
 * further. Both main buttons are created without a place and then pass through one helper that
 * sets their position, scale and caption size.
 */
#include "widgets/parts/DialogParts.hpp"

#include "framework/number/BigNumberUtil.hpp"
#include "platform/core/Numbers.hpp"
#include "ui/texts/LocaleManager.hpp"

namespace ruvid::widgets {

namespace {

constexpr double actionScale = 1.1;
constexpr double actionCaptionSize = 37;

/// The video button's skin has a television at its left end.
constexpr Point videoCaptionShift{36, 0};

constexpr Rect plateGrid{48, 40, 384, 16};
constexpr double plateTextShare = 0.48;
constexpr double plateIconShare = 0.68;

GButton& presentAsAction(GButton& button, Point center, Point captionShift = {}) {
    // The pivot is taken off the wanted centre: for {540, 900} and a pivot of {150, 50}, the
    // position is {390, 850}.
    button.setPosition(center - button.pivot());
    button.setScale(actionScale);
    button.setInitScale(actionScale);
    setCaptionSize(button, actionCaptionSize, captionShift);
    return button;
}

} // namespace

GLabel& addText(Sprite& parent, std::string_view text, const Rect& area, const TextLook& look) {
    GLabel& label = addLabel(parent, STYLE_BLACK_GROW_35, text, area.origin(),
                             {.maxWidth = area.width,
                              .align = look.align,
                              .color = look.color,
                              .size = look.size,
                              .touchable = false});
    // The options above carry only the width, so the area's height has to be passed on separately.
    label.setMaxHeight(area.height);
    return label;
}

AmountTag& addAmount(Sprite& parent, std::string_view icon, double iconSize, Point position,
                     const TextLook& look) {
    auto& tag = parent.addAt<AmountTag>(position, icon, STYLE_BLACK_GROW_35, iconSize, look.align);
    tag.label().setFontSize(look.size);
    tag.label().setColor(look.color);
    return tag;
}

// Icon and text follow the plate's height: at 100, the icon is 68 and the text 48. The panel is
// added first so that the amount is drawn over it.
AmountTag& addAmountPlate(Sprite& parent, std::string_view icon, const Rect& area) {
    addPanel(parent, "cs_tc_xx_bj", area, plateGrid);
    return addAmount(parent, icon, area.height * plateIconShare, area.center(),
                     {.size = toInt32(area.height * plateTextShare), .align = HAlign::Center});
}

// The unit is looked up at the time of the call, so a text made before a language change keeps the
// old unit.
std::string perSecond(const BigDecimal& amount) {
    return BigNumberUtil::print(amount) + "/" + LocaleManager::getString("system.second.@text");
}

GButton& addActionButton(Sprite& parent, std::string_view style, std::string_view caption, Point center,
                         Callback<> onClick) {
    return presentAsAction(addButton(parent, style, caption, {}, std::move(onClick)), center);
}

GButton& addVideoButton(Sprite& parent, std::string_view caption, Point center, Callback<> onClick) {
    GButton& button = addSkinButton(parent, "jg_ts_an2", {}, std::move(onClick));
    button.setLabel(caption);
    return presentAsAction(button, center, videoCaptionShift);
}

// Changes only the size within the button's current format, so set other format properties
// beforehand; a whole format set later would replace this size. The offset is replaced, not added
// to: a shift of {36, 0} gives {36, -4}.
void setCaptionSize(Button& button, double size, Point shift) {
    TextFormat format = button.labelFormat();
    format.size = size;
    button.setLabelFormat(format);
    button.setLabelOffset(faceOffset + shift);
}

} // namespace ruvid::widgets
