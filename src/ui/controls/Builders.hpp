#pragma once

#include "ui/controls/GButton.hpp"
#include "ui/controls/GIcon.hpp"
#include "ui/controls/GProgressBar.hpp"
#include "ui/style/StyleManager.hpp"

/// Each of these makes a control, styles it, places it and puts it on top of `parent`. It has its final size
/// at once. A texture is looked for in all loaded groups; one that none has is logged, and shows nothing.
namespace ruvid::ui {

///     addLabel(*this, STYLE_BLACK_GROW_35, name, {50, 10}, {.maxWidth = 210, .align = HAlign::Center});
GLabel& addLabel(Sprite& parent, std::string_view style, std::string_view text = {}, Point position = {},
                 const LabelOptions& options = {});

/// A label in the middle of the `width` that starts at `position`.
GLabel& addCenteredLabel(Sprite& parent, std::string_view style, std::string_view text, Point position,
                         double width);

///     addButton(*this, STYLE_BUTTON_GREEN, caption, {32, 226}, {this, &Shop::buy});
GButton& addButton(Sprite& parent, std::string_view style, std::string_view label, Point position,
                   Callback<> onClick, Size size = {});

/// A button with the skins that are named after `textureName`, and the usual format for a label.
GButton& addSkinButton(Sprite& parent, std::string_view textureName, Point position, Callback<> onClick);

/// Gives any button or list row the skins that are named after `textureName`.
void applySkins(Button& button, std::string_view textureName, Size size = {},
                const std::optional<Rect>& grid = {});

/// A width or height of 0 is the texture's own.
Image& addImage(Sprite& parent, std::string_view textureName, Point position = {}, Size size = {});

/// A nine-slice image that fills `area`.
SlicedImage& addPanel(Sprite& parent, std::string_view textureName, const Rect& area, const Rect& grid);

/// A bar of the textures `textureName` + "_back" and + "_fill".
GProgressBar& addProgressBar(Sprite& parent, std::string_view textureName, const Rect& area,
                             const Rect& grid);

/// For changing the picture of an image that is there already.
[[nodiscard]] TexturePtr findTexture(std::string_view textureName);

} // namespace ruvid::ui

namespace ruvid {
using ui::addButton;
using ui::addCenteredLabel;
using ui::addImage;
using ui::addLabel;
using ui::addPanel;
using ui::addProgressBar;
using ui::addSkinButton;
using ui::applySkins;
using ui::findTexture;
} // namespace ruvid
