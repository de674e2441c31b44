/*
 * Finds the animation element in a texture packet's description, and gives it the packet's id
 * where it has none.
 */
#include "ui/packets/AnimationPacket.hpp"

#include <pugixml.hpp>

namespace ruvid::ui {

pugi::xml_node AnimationPacket::animationXML() const {
    return configXML() ? configXML()->document_element().child("AnimationQuene") : pugi::xml_node();
}

bool AnimationPacket::partMode() const {
    return animationXML().attribute("partMode").as_int() == 1;
}

// The base sets `id()`, so it runs first. On an empty node the append does nothing.
void AnimationPacket::parseTextureAtlas(const pugi::xml_node& root) {
    TexturePacket::parseTextureAtlas(root);
    if (pugi::xml_node animation = animationXML(); !animation.attribute("id"))
        animation.append_attribute("id") = id().c_str();
}

} // namespace ruvid::ui
