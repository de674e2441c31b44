#pragma once

#include "engine/display/SlicedImage.hpp"
#include "engine/display/Sprite.hpp"
#include "platform/core/SingletonFactory.hpp"
#include "ui/style/StyleNames.hpp"
#include "ui/style/StyleWather.hpp"

namespace ruvid::ui {

/// The game's look: its text styles and skins, and the factories for labels, buttons and images in that look.
/// To make one and add it in a single call, see "ui/controls/Builders.hpp".
class StyleManager : public Singleton<StyleManager> {
public:
    StyleManager();
    ~StyleManager() override;

    /// Needs the global texture group and the fonts. Every control that comes to lie below `root` is styled.
    static void initialize(Sprite& root);

    /// The global texture group. It and the watcher throw `std::logic_error` before `initialize`.
    [[nodiscard]] static TextureResource& resource();
    [[nodiscard]] static StyleWather& styleWatcher();

    /// Null when there is no such style.
    [[nodiscard]] static const TextFormat* getTextStyle(std::string_view styleName);

    [[nodiscard]] static TextFormat getButtonTextformat();
    static void buttonLabelFormat(engine::Button& button);
    static void setButtonLabelFormat(engine::Button& button, int offsetX, int offsetY);

    /// Throws `std::invalid_argument` when there is no such style.
    [[nodiscard]] static std::shared_ptr<GLabel> createLabelByStyle(std::string_view styleName,
                                                                    std::string_view text = {},
                                                                    Point position = {},
                                                                    const LabelOptions& options = {});

    /// Labels that have a width unless they are told otherwise.
    [[nodiscard]] static std::shared_ptr<GLabel>
    createTextFieldByStyle(std::string_view styleName, std::string_view text = {}, Point position = {},
                           const LabelOptions& options = {.maxWidth = 100});
    [[nodiscard]] static std::shared_ptr<GLabel>
    createTextField(std::string_view text,
                    const LabelOptions& options = {.maxWidth = 50, .color = 0xFFFFFF, .size = 12});

    /// The button gets its skins when it first reaches the stage.
    [[nodiscard]] static std::shared_ptr<GButton> createButtonByStyle(std::string_view styleName,
                                                                      std::string_view label = {},
                                                                      Callback<> onClick = {},
                                                                      Point position = {}, Size size = {});

    /// A width or height of 0 in `area` is left to the control.
    template <std::derived_from<engine::Control> T>
    [[nodiscard]] static std::shared_ptr<T> createComponentByStyle(std::string_view styleName = {},
                                                                   const Rect& area = {}) {
        return StyleWather::createComponentByStyle<T>(styleName, area);
    }

    /// From `group`, or else from the one that `searchTextureResource` finds. Null when there is no such
    /// texture. A width or height of 0 is the texture's own.
    [[nodiscard]] static std::shared_ptr<Image> createImage(std::string_view textureName, Size size = {},
                                                            const std::optional<Rect>& grid = {},
                                                            const TextureResource* group = nullptr);
    [[nodiscard]] static std::shared_ptr<SlicedImage>
    createScale9Image(std::string_view textureName, Size size, const Rect& grid,
                      const TextureResource* group = nullptr);

    /// The group that has this texture, the global one before any other; null when none has.
    [[nodiscard]] static TextureResource* searchTextureResource(std::string_view textureName);

private:
    std::shared_ptr<TextureResource> m_resource;
    std::unique_ptr<StyleWather> m_styleWatcher;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::StyleManager;
}
