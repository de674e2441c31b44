/*
 * Holds the global texture group and the style watcher, and offers static shortcuts to them.
 * `initialize` must come first, since labels and text styles go through the watcher and throw
 * without it. Labels are passed to the watcher object, while buttons and images use static
 * functions of `StyleWather` that need no watcher. Images first look for a texture group when the
 * caller names none.
 */
#include "ui/style/StyleManager.hpp"

#include "ui/controls/GButton.hpp"
#include "ui/resources/ResourceManager.hpp"
#include "ui/resources/TextureResource.hpp"
#include "ui/style/FontManager.hpp"
#include "ui/style/Theme.hpp"

namespace ruvid::ui {

namespace {

// Turns a null member into an exception at the first use, where a bare dereference would be
// undefined behaviour.
template <typename T>
T& required(T* part) {
    if (!part)
        throw std::logic_error("The styles need the global textures, and StyleManager::initialize");
    return *part;
}

} // namespace

StyleManager::StyleManager() = default;

StyleManager::~StyleManager() = default;

// The watcher must exist before the two registrations fill it. A second call puts a new watcher in
// its place, so references to the old one, and text styles set on it from elsewhere, are gone.
void StyleManager::initialize(Sprite& root) {
    StyleManager& self = instance();
    self.m_resource = ResourceManager::getTextureResource("global");
    self.m_styleWatcher = std::make_unique<StyleWather>(root);
    registerTextStyles(*self.m_styleWatcher);
    registerControlStyles(*self.m_styleWatcher);
}

TextureResource& StyleManager::resource() {
    return required(instance().m_resource.get());
}

StyleWather& StyleManager::styleWatcher() {
    return required(instance().m_styleWatcher.get());
}

// Null means that the style is unknown. Before `initialize` this throws instead.
const TextFormat* StyleManager::getTextStyle(std::string_view styleName) {
    return styleWatcher().getTextStyle(styleName);
}

// Builds a new format at each call, so the size follows what `languageSizes` returns at that
// moment.
TextFormat StyleManager::getButtonTextformat() {
    return {.font = FontManager::FONT_NAME_BLACK30_GLOW,
            .size = languageSizes().buttonLabel,
            .color = 0xFFFFFF,
            .align = HAlign::Center,
            .letterSpacing = -2};
}

void StyleManager::buttonLabelFormat(Button& button) {
    button.setLabelFormat(getButtonTextformat());
}

// Sets the format as well as the offset, so a label format given to the button earlier is
// replaced.
void StyleManager::setButtonLabelFormat(Button& button, int offsetX, int offsetY) {
    buttonLabelFormat(button);
    button.setLabelOffset({offsetX, offsetY});
}

std::shared_ptr<GLabel> StyleManager::createLabelByStyle(std::string_view styleName, std::string_view text,
                                                         Point position, const LabelOptions& options) {
    return styleWatcher().createLabelByStyle(styleName, text, position, options);
}

// Does the same as `createLabelByStyle`; the difference lies in the default options, which give a
// width of 100.
std::shared_ptr<GLabel> StyleManager::createTextFieldByStyle(std::string_view styleName,
                                                             std::string_view text, Point position,
                                                             const LabelOptions& options) {
    return createLabelByStyle(styleName, text, position, options);
}

std::shared_ptr<GLabel> StyleManager::createTextField(std::string_view text, const LabelOptions& options) {
    return createLabelByStyle(STYLE_BLACK_30, text, {}, options);
}

// The click handler, position and size travel as `ButtonOptions` without a grid. No texture is
// looked up here, so a wrong style name does not show in the result.
std::shared_ptr<GButton> StyleManager::createButtonByStyle(std::string_view styleName, std::string_view label,
                                                           Callback<> onClick, Point position, Size size) {
    return StyleWather::createButtonByStyle(styleName, label, {std::move(onClick), position, size});
}

// A group given by the caller is the one place searched: if it lacks the texture the result is
// null, even when the global group has it.
std::shared_ptr<Image> StyleManager::createImage(std::string_view textureName, Size size,
                                                 const std::optional<Rect>& grid,
                                                 const TextureResource* group) {
    if (!group)
        group = searchTextureResource(textureName);
    return group ? StyleWather::createImage(*group, textureName, size, grid) : nullptr;
}

// Chooses the group as `createImage` does, but the grid is required, so the result can be
// stretched by its slices.
std::shared_ptr<SlicedImage> StyleManager::createScale9Image(std::string_view textureName, Size size,
                                                             const Rect& grid, const TextureResource* group) {
    if (!group)
        group = searchTextureResource(textureName);
    return group ? StyleWather::createScale9Image(*group, textureName, size, grid) : nullptr;
}

// Works before `initialize` too: the global group is then null and the search goes straight to
// `ResourceManager`. The bare pointer returned does not keep the group alive, so use it at once
// rather than store it.
TextureResource* StyleManager::searchTextureResource(std::string_view textureName) {
    TextureResource* const global = instance().m_resource.get();
    return global && global->getTexture(textureName)
               ? global
               : ResourceManager::searchTextureResource(textureName).get();
}

} // namespace ruvid::ui
