/*
 * Makes labels, buttons, images and bars in one call each, and returns a reference to the new
 * child. Labels and buttons get their look from a named style or from skins sharing a name prefix,
 * while plain images and panels look up one texture by its exact name. Skinned controls first need
 * the texture group that holds their parts, which is found by probing for one suffixed name.
 */
#include "ui/controls/Builders.hpp"

#include "framework/log/Log.hpp"
#include "ui/resources/TextureResource.hpp"
#include "ui/style/Placement.hpp"
#include "ui/style/StyleWather.hpp"

namespace ruvid::ui {

namespace {

/// The global group stands in when none has the texture, so that skinning from it reports what is missing.
const TextureResource& groupWith(std::string_view textureName, std::string_view suffix) {
    // For a base name "shop" and suffix "_up" this looks for "shop_up" first and for plain "shop"
    // after that. The result is a reference to a group, so callers need no null check.
    const TextureResource* group =
        StyleManager::searchTextureResource(std::string(textureName).append(suffix));
    if (!group)
        group = StyleManager::searchTextureResource(textureName);
    return group ? *group : StyleManager::resource();
}

// Takes any image type and returns the same reference, so that adding and placing fit in one
// expression. A side of 0 in the area leaves that side at the texture's own size.
template <typename T>
T& place(T& image, const Rect& area) {
    resizeWhereGiven(image, area.size());
    image.setPosition(area.origin());
    return image;
}

} // namespace

GLabel& addLabel(Sprite& parent, std::string_view style, std::string_view text, Point position,
                 const LabelOptions& options) {
    return parent.addChild(StyleManager::createLabelByStyle(style, text, position, options));
}

GLabel& addCenteredLabel(Sprite& parent, std::string_view style, std::string_view text, Point position,
                         double width) {
    // The position is the left edge of the width, not the centre. At x 50 with width 210, a text
    // laid out 100 wide ends up at 105; one wider than 210 wraps.
    return addLabel(parent, style, text, position, {.maxWidth = width, .align = HAlign::Center});
}

GButton& addButton(Sprite& parent, std::string_view style, std::string_view label, Point position,
                   Callback<> onClick, Size size) {
    const auto button = StyleManager::createButtonByStyle(style, label, std::move(onClick), position, size);
    // The style is applied before the button joins the parent, so the caller can rely on its size
    // as soon as this returns.
    StyleManager::styleWatcher().initializeObject(*button);
    return parent.addChild(button);
}

GButton& addSkinButton(Sprite& parent, std::string_view textureName, Point position, Callback<> onClick) {
    const auto button = make<GButton>();
    // Only the "_up" skin decides which group is used, so the other skins of the same name belong
    // in that group too.
    StyleWather::styleButton(*button, &groupWith(textureName, "_up"), textureName,
                             {std::move(onClick), position});
    // No text is set here; the format is for a label given later.
    StyleManager::buttonLabelFormat(*button);
    return parent.addChild(button);
}

void applySkins(Button& button, std::string_view textureName, Size size, const std::optional<Rect>& grid) {
    StyleWather::styleButton(button, &groupWith(textureName, "_up"), textureName,
                             {.size = size, .grid = grid});
}

Image& addImage(Sprite& parent, std::string_view textureName, Point position, Size size) {
    // A missing texture still yields an image, made with a null texture, so the returned reference
    // is valid either way.
    return place(parent.add<Image>(findTexture(textureName)), {position, size});
}

SlicedImage& addPanel(Sprite& parent, std::string_view textureName, const Rect& area, const Rect& grid) {
    return place(parent.add<SlicedImage>(findTexture(textureName), grid), area);
}

GProgressBar& addProgressBar(Sprite& parent, std::string_view textureName, const Rect& area,
                             const Rect& grid) {
    auto& bar = parent.add<GProgressBar>();
    // The group is chosen by the "_back" texture, and the fill is expected beside it.
    StyleWather::styleProgressBar(bar, groupWith(textureName, "_back"), textureName, grid, area);
    return bar;
}

// Matches the whole name without trying suffixes, unlike the search for skins. Callers must expect
// null, which follows the log entry.
TexturePtr findTexture(std::string_view textureName) {
    if (const TextureResource* group = StyleManager::searchTextureResource(textureName))
        return group->getTexture(textureName);
    Log::fatal(nullptr, "createImage not found resource :  ", textureName);
    return nullptr;
}

} // namespace ruvid::ui
