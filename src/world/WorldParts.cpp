#include "world/WorldParts.hpp"

#include "ui/controls/Builders.hpp"
#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/TipManager.hpp"

namespace ruvid::world {

namespace {

/// A button's face lies above its lip.
constexpr Point faceOffset{0, -4};

} // namespace

GButton& addActionButton(Sprite& parent, std::string_view style, const ButtonShape& shape,
                         Callback<> onClick) {
    const Point corner = shape.center - Rect(shape.size).center();
    GButton& button = addButton(parent, style, {}, corner, std::move(onClick), shape.size);
    setLabelSize(button, shape.labelSize);
    button.setLabelOffset(faceOffset);
    return button;
}

void setLabelSize(Button& button, double size) {
    TextFormat format = button.labelFormat();
    format.size = size;
    button.setLabelFormat(format);
}

TexturePtr stoneTexture(const TextureResource& pictures, int mineralType) {
    return pictures.getTexture("stone" + std::to_string(mineralType));
}

void sayCashIsShort() {
    TipManager::bubble(LocaleManager::getString("system.goldNotEnogh.@text"));
}

} // namespace ruvid::world
