#pragma once

#include "engine/display/MovieClip.hpp"
#include "ui/resources/AssetManager.hpp"
#include "ui/resources/ResourceName.hpp"

namespace ruvid::engine {
class Button;
class ProgressBar;
} // namespace ruvid::engine

namespace ruvid::ui {

class GButton;

/// A texture group: the pictures of one window, screen or scene, loaded together. It makes images and clips
/// of them, and is known to `ResourceManager` by its name.
class TextureResource : public AssetManager {
public:
    static constexpr double defaultFrameRate = 24;
    static constexpr Rect defaultGrid9Rect{5, 5, 125, 5};

    explicit TextureResource(ResourceName assetsID);

    /// In the texture's own size, as far as none is given. A missing texture is logged, and shows as nothing.
    [[nodiscard]] std::shared_ptr<Image> createImage(std::string_view textureName, double xpos = 0,
                                                     double ypos = 0, std::optional<double> width = {},
                                                     std::optional<double> height = {}) const;

    /// Of the textures whose names begin with `textureName`. Without any it is logged, and shows as nothing.
    [[nodiscard]] std::shared_ptr<MovieClip> createMovieClip(std::string_view textureName,
                                                             double frameRate = defaultFrameRate,
                                                             double xpos = 0, double ypos = 0) const;

    /// Skinned as `StyleWather::styleButton` says. The default button is the plain one, which neither clicks
    /// nor swells; without a name it is left to the style watcher.
    [[nodiscard]] std::shared_ptr<GButton> createButton(std::string_view textureName, Callback<> onClick = {},
                                                        double xpos = 0, double ypos = 0) const;
    [[nodiscard]] std::shared_ptr<engine::Button> createDefaultButton(std::string_view textureName,
                                                                      Callback<> onClick = {},
                                                                      double xpos = 0, double ypos = 0) const;

    /// In the size of its skins.
    [[nodiscard]] std::shared_ptr<engine::ProgressBar> createProgressBar(std::string_view textureName,
                                                                         const Rect& grid = defaultGrid9Rect,
                                                                         double xpos = 0,
                                                                         double ypos = 0) const;

protected:
    void onCreate() override;
    void log(std::string_view message) const override;

private:
    ResourceName m_name;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::TextureResource;
}
