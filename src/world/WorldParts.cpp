#include "world/WorldParts.hpp"

#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/TipManager.hpp"
#include "widgets/parts/DialogParts.hpp"

namespace ruvid::world {

GButton& addShapedButton(Sprite& parent, std::string_view style, const ButtonShape& shape,
                         Callback<> onClick) {
    const Point corner = shape.center - Rect(shape.size).center();
    GButton& button = addButton(parent, style, {}, corner, std::move(onClick), shape.size);
    setCaptionSize(button, shape.labelSize);
    return button;
}

TexturePtr stoneTexture(const TextureResource& pictures, int mineralType) {
    return pictures.getTexture("stone" + std::to_string(mineralType));
}

std::string prestigeCaption() {
    std::string caption = LocaleManager::getString("world.relive.@text");
    return caption.erase(0, caption.find_first_not_of(' '));
}

void sayCashIsShort() {
    TipManager::bubble(LocaleManager::getString("system.goldNotEnogh.@text"));
}

} // namespace ruvid::world
