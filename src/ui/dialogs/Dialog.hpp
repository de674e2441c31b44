#pragma once

#include "ui/dialogs/DialogFlat.hpp"

namespace ruvid::ui {

/// The dialog frame in a size for a few words.
class Dialog : public DialogFlat {
public:
    explicit Dialog(std::string title, Size size = {544, 377}, TextureSource textureSource = {},
                    std::optional<ResourceName> textureID = {}, bool autoDisposeTexture = false)
        : DialogFlat(std::move(title), size, true, std::move(textureSource), std::move(textureID),
                     autoDisposeTexture) {}
};

} // namespace ruvid::ui

namespace ruvid {
using ui::Dialog;
}
