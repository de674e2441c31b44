#pragma once

#include "config/ColorUtil.hpp"
#include "ui/controls/Builders.hpp"
#include "widgets/AmountTag.hpp"

/// The texts, amounts and buttons that give the game's windows one look.
namespace ruvid::widgets {

struct TextLook {
    int size = 35;
    HAlign align = HAlign::Left;
    Color color = ColorUtil::WHITE;
};

/// Of the line that stands where a list or a post is empty.
inline constexpr TextLook hintLook{.size = 38, .align = HAlign::Center, .color = ColorUtil::LABEL_NORMAL};

/// Outlined text, halfway down `area` and wrapped at its width. It takes no touches.
///
///     addText(*this, name, {210, 20, 400, 60}, {.size = 40, .align = HAlign::Center});
GLabel& addText(Sprite& parent, std::string_view text, const Rect& area, const TextLook& look = {});

/// An amount after its icon, in the same letters. `position` is halfway down, at the end that it aligns to.
AmountTag& addAmount(Sprite& parent, std::string_view icon, double iconSize, Point position,
                     const TextLook& look);

/// The amount that a window is about, in the middle of a gold-rimmed plate that fills `area`.
AmountTag& addAmountPlate(Sprite& parent, std::string_view icon, const Rect& area);

/// "1.2K/s".
[[nodiscard]] std::string perSecond(const BigDecimal& amount);

/// A window's main button, in one of the long styles.
GButton& addActionButton(Sprite& parent, std::string_view style, std::string_view caption, Point center,
                         Callback<> onClick);

/// The orange main button of an offer that pays for watching a video.
GButton& addVideoButton(Sprite& parent, std::string_view caption, Point center, Callback<> onClick);

/// The buttons' skins have a lip at the bottom, so their face lies above the middle.
inline constexpr Point faceOffset{0, -4};

/// For buttons on which the language's usual size would look lost. The caption stands `shift` away from the
/// middle of the face.
void setCaptionSize(Button& button, double size, Point shift = {});

} // namespace ruvid::widgets

namespace ruvid {
using widgets::addActionButton;
using widgets::addAmount;
using widgets::addAmountPlate;
using widgets::addText;
using widgets::addVideoButton;
using widgets::AmountTag;
using widgets::hintLook;
using widgets::perSecond;
using widgets::setCaptionSize;
using widgets::TextLook;
} // namespace ruvid
