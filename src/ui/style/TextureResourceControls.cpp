// The factories of a texture group that make controls. They lie here, with the skinning that they use.

#include "ui/controls/GButton.hpp"
#include "ui/controls/GProgressBar.hpp"
#include "ui/resources/TextureResource.hpp"
#include "ui/style/StyleWather.hpp"

namespace ruvid::ui {

// The group hands itself to the styler as the source of the skins, so the new button is dressed
// here from this group's textures rather than from a named style.
std::shared_ptr<GButton> TextureResource::createButton(std::string_view textureName, Callback<> onClick,
                                                       double xpos, double ypos) const {
    auto button = make<GButton>();
    StyleWather::styleButton(*button, this, textureName, {std::move(onClick), {xpos, ypos}});
    return button;
}

std::shared_ptr<Button> TextureResource::createDefaultButton(std::string_view textureName, Callback<> onClick,
                                                             double xpos, double ypos) const {
    auto button = make<Button>();
    // An empty name passes no group, so the button still has no default skin, which is the case
    // that `stylePlainButton` fills in.
    StyleWather::styleButton(*button, textureName.empty() ? nullptr : this, textureName,
                             {std::move(onClick), {xpos, ypos}});
    return button;
}

std::shared_ptr<ProgressBar> TextureResource::createProgressBar(std::string_view textureName,
                                                                const Rect& grid, double xpos,
                                                                double ypos) const {
    auto bar = make<ProgressBar>();
    // The area carries only a position: its size is 0 by 0, which leaves the bar's width and
    // height alone.
    StyleWather::styleProgressBar(*bar, *this, textureName, grid, {{xpos, ypos}, {}});
    return bar;
}

} // namespace ruvid::ui
