#pragma once

#include "engine/controls/StyleWatcher.hpp"
#include "ui/style/StyleOptions.hpp"

namespace ruvid::engine {
class Button;
class Image;
class Label;
class ProgressBar;
class SlicedImage;
} // namespace ruvid::engine

namespace ruvid::ui {

class GButton;
class GLabel;
class TextureResource;

/// The game's style watcher. Besides the looks of controls it holds the named text styles, and it knows how
/// the pictures of a texture group are named that make up a button or a progress bar.
class StyleWather : public engine::StyleWatcher {
public:
    using StyleWatcher::StyleWatcher;

    void setTextStyle(std::string_view styleName, TextFormat format);

    /// Null when there is no such style.
    [[nodiscard]] const TextFormat* getTextStyle(std::string_view styleName) const;

    /// Throws `std::invalid_argument` when there is no such style.
    [[nodiscard]] std::shared_ptr<GLabel> createLabelByStyle(std::string_view styleName,
                                                             std::string_view text, Point position,
                                                             const LabelOptions& options);

    /// The button gets its skins when it first reaches the stage.
    [[nodiscard]] static std::shared_ptr<GButton>
    createButtonByStyle(std::string_view styleName, std::string_view label, const ButtonOptions& options);

    /// A width or height of 0 in `area` is left to the control.
    template <std::derived_from<Control> T>
    [[nodiscard]] static std::shared_ptr<T> createComponentByStyle(std::string_view styleName,
                                                                   const Rect& area) {
        auto control = make<T>();
        prepareComponent(*control, styleName, area);
        return control;
    }

    /// Null when the group has no such texture; a nine-slice image with a grid. A width or height of 0 is the
    /// texture's own.
    [[nodiscard]] static std::shared_ptr<engine::Image> createImage(const TextureResource& group,
                                                                    std::string_view textureName,
                                                                    Size size = {},
                                                                    const std::optional<Rect>& grid = {});
    [[nodiscard]] static std::shared_ptr<engine::SlicedImage> createScale9Image(const TextureResource& group,
                                                                                std::string_view textureName,
                                                                                Size size, const Rect& grid);

    /// The format that a control shows text of this style in: the letters of a bitmap font close up a little.
    [[nodiscard]] static TextFormat styleTextRender(const TextFormat& style);
    static void styleLabel(engine::Label& label, const TextFormat& style);

    /// The skins are `textureName` with "_up" (or nothing), "_down", "_selected" and "_disabled". Without a
    /// group the button keeps those that it has.
    static void styleButton(engine::Button& button, const TextureResource* group,
                            std::string_view textureName, const ButtonOptions& options = {});

    /// The skins are `textureName` with "_back" and "_fill". What is 0 in `area` stays as it is.
    static void styleProgressBar(engine::ProgressBar& bar, const TextureResource& group,
                                 std::string_view textureName, const Rect& grid, const Rect& area = {});

private:
    static void prepareComponent(Control& control, std::string_view styleName, const Rect& area);

    std::map<std::string, TextFormat, std::less<>> m_textStyleMap;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::StyleWather;
}
