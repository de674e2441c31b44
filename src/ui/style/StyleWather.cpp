/*
 * Keeps the text styles by name and dresses labels, buttons, progress bars and images. A label
 * copies its style and then takes the caller's deviations on top. Skins are found by adding a
 * suffix such as "_up" or "_fill" to a base name and go through `createImage`, which returns null
 * for a texture that the group lacks. In most options 0 means "not given", so the order of style
 * first and options second decides what is seen.
 */
#include "ui/style/StyleWather.hpp"

#include "engine/controls/Button.hpp"
#include "engine/controls/ProgressBar.hpp"
#include "engine/display/SlicedImage.hpp"
#include "framework/log/Log.hpp"
#include "ui/controls/GButton.hpp"
#include "ui/controls/GLabel.hpp"
#include "ui/resources/TextureResource.hpp"
#include "ui/style/FontManager.hpp"
#include "ui/style/Placement.hpp"

namespace ruvid::ui {

namespace {

// Replaces whatever spacing a style with a bitmap font asks for.
constexpr double bitmapLetterSpacing = -1;

// Each side of the skins comes from the options or else from the size given to the button. Options
// of 200 by 0 on a button given 150 by 60 make skins of 200 by 60.
void skinButton(Button& button, const TextureResource& group, std::string_view name,
                const ButtonOptions& options) {
    const Size given = button.givenSize();
    const Size size(options.size.width != 0 ? options.size.width : given.width,
                    options.size.height != 0 ? options.size.height : given.height);
    const auto skin = [&](std::string_view suffix) {
        return StyleWather::createImage(group, std::string(name).append(suffix), size, options.grid);
    };

    // The normal look may be stored with or without "_up", so "ok" is tried after "ok_up". The
    // group must hold one of the two.
    auto defaultSkin = skin("_up");
    if (!defaultSkin)
        defaultSkin = skin("");
    if (!defaultSkin)
        Log::fatal(nullptr, "styleButton not found resource:", name);
    button.setSkin(Button::Skin::Default, defaultSkin);
    // These states are optional: where the texture is missing, a null skin is set, which also
    // takes away one from an earlier styling.
    button.setSkin(Button::Skin::Down, skin("_down"));
    button.setSkin(Button::Skin::Selected, skin("_selected"));
    button.setSkin(Button::Skin::Disabled, skin("_disabled"));
}

} // namespace

// A style already registered under this name is overwritten.
void StyleWather::setTextStyle(std::string_view styleName, TextFormat format) {
    m_textStyleMap.insert_or_assign(std::string(styleName), std::move(format));
}

const TextFormat* StyleWather::getTextStyle(std::string_view styleName) const {
    const auto style = m_textStyleMap.find(styleName);
    return style == m_textStyleMap.end() ? nullptr : &style->second;
}

// The style is applied first because it sets the whole text format; the colour, size and bold set
// after it would otherwise be lost. A colour of 0 keeps the style's, so black cannot be asked for
// through the options, and `bold` can add weight but not remove it. The alignment is also written
// into the stored style, so `getTextStyle` shows the one last used.
std::shared_ptr<GLabel> StyleWather::createLabelByStyle(std::string_view styleName, std::string_view text,
                                                        Point position, const LabelOptions& options) {
    const auto style = m_textStyleMap.find(styleName);
    if (style == m_textStyleMap.end())
        throw std::invalid_argument(std::string("createLabelByStyle未找到对应的样式: ").append(styleName));
    style->second.align = options.align;

    auto label = make<GLabel>();
    styleLabel(*label, style->second);
    label->setText(text);
    label->setHtml(options.html);
    label->setTouchable(options.touchable);
    // Whole units, cut towards zero: 10.7 becomes 10 and -3.5 becomes -3.
    label->setPosition(std::trunc(position.x), std::trunc(position.y));
    label->setHAlign(options.align);
    label->setMaxWidth(options.maxWidth);
    if (options.color != 0)
        label->setColor(options.color);
    if (options.size != 0)
        label->setFontSize(options.size);
    if (options.bold)
        label->setBold(true);
    return label;
}

// With no group, `styleButton` skips the skins and just connects the handler, moves and resizes.
// The grid in the options has no effect here, and the style name is what the skins are later
// chosen by.
std::shared_ptr<GButton> StyleWather::createButtonByStyle(std::string_view styleName, std::string_view label,
                                                          const ButtonOptions& options) {
    auto button = make<GButton>();
    button->addStyleName(styleName);
    button->setLabel(label);
    styleButton(*button, nullptr, {}, options);
    return button;
}

// A size of 0 is skipped, but the position is set as it is, with zeros and fractions, unlike in
// `styleButton`.
void StyleWather::prepareComponent(Control& control, std::string_view styleName, const Rect& area) {
    resizeWhereGiven(control, area.size());
    control.setPosition(area.origin());
    if (!styleName.empty())
        control.addStyleName(styleName);
}

// A grid makes the image a nine-slice one. The size is applied per side: 200 by 0 sets the width
// and leaves the height alone.
std::shared_ptr<Image> StyleWather::createImage(const TextureResource& group, std::string_view textureName,
                                                Size size, const std::optional<Rect>& grid) {
    TexturePtr texture = group.getTexture(textureName);
    if (!texture)
        return nullptr;
    std::shared_ptr<Image> image = grid ? make<SlicedImage>(texture, *grid) : make<Image>(texture);
    resizeWhereGiven(*image, size);
    return image;
}

// The unchecked cast holds because a grid is always passed, and `createImage` then makes a
// `SlicedImage`. A null result stays null.
std::shared_ptr<SlicedImage> StyleWather::createScale9Image(const TextureResource& group,
                                                            std::string_view textureName, Size size,
                                                            const Rect& grid) {
    return std::static_pointer_cast<SlicedImage>(createImage(group, textureName, size, grid));
}

// For a bitmap font just these fields are carried over, and the rest of the format falls back to
// its defaults. A style with a letter spacing of -2 comes out with -1. Outline fonts keep the
// style whole.
TextFormat StyleWather::styleTextRender(const TextFormat& style) {
    if (!FontManager::isBitmapFont(style.font))
        return style;
    return {.font = style.font,
            .size = style.size,
            .color = style.color,
            .align = style.align,
            .letterSpacing = bitmapLetterSpacing};
}

void StyleWather::styleLabel(Label& label, const TextFormat& style) {
    TextFormat format = styleTextRender(style);
    if (FontManager::lishu30Embed && format.font == FontManager::FONT_NAME_LISHU30_GLOW)
        format.glow = engine::Glow();
    label.setTextFormat(format);
}

// The button is resized after skinning, and `skinButton` reads the size from the options itself,
// so the skins do not depend on that last step. A coordinate of 0 is not applied: a button at x =
// 50 cannot be moved to 0 this way.
void StyleWather::styleButton(Button& button, const TextureResource* group, std::string_view textureName,
                              const ButtonOptions& options) {
    if (options.onClick)
        button.triggered.connect(options.onClick);
    if (group)
        skinButton(button, *group, textureName, options);
    moveWhereGiven(button, options.position);
    resizeWhereGiven(button, options.size);
}

// The area's size goes to the skins, while the bar itself is only moved, and only along a
// coordinate that is not 0.
void StyleWather::styleProgressBar(ProgressBar& bar, const TextureResource& group,
                                   std::string_view textureName, const Rect& grid, const Rect& area) {
    const auto skin = [&](std::string_view suffix) {
        const std::string name = std::string(textureName).append(suffix);
        auto image = createImage(group, name, area.size(), grid);
        if (!image)
            Log::fatal(nullptr, "styleProgressBar not found resource:", name);
        return image;
    };
    bar.setBackgroundSkin(skin("_back"));
    const auto fill = skin("_fill");
    // Both skins are made as wide as the area, then the fill is narrowed to twice the grid's left
    // margin. With an area 100 wide and `grid.x` of 8, the fill goes from 100 to 16 and keeps its
    // height.
    if (fill)
        fill->setWidth(2 * grid.x);
    bar.setFillSkin(fill);
    moveWhereGiven(bar, area.origin());
}

} // namespace ruvid::ui
