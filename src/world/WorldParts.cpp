/*
 * Holds the texture lookup, caption and cash message that the map and the prestige window share.
 */
#include "world/WorldParts.hpp"

#include "ui/texts/LocaleManager.hpp"
#include "ui/tips/TipManager.hpp"

namespace ruvid::world {

TexturePtr stoneTexture(const TextureResource& pictures, int mineralType) {
    return pictures.getTexture("stone" + std::to_string(mineralType));
}

std::string prestigeCaption() {
    std::string caption = LocaleManager::getString("world.relive.@text");
    // If the text is all blanks, the search yields npos and erase() empties it.
    return caption.erase(0, caption.find_first_not_of(' '));
}

void sayCashIsShort() {
    TipManager::bubble(LocaleManager::getString("system.goldNotEnogh.@text"));
}

} // namespace ruvid::world
