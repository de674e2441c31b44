#pragma once

#include "ui/packets/TexturePacket.hpp"

namespace ruvid::ui {

/// A texture packet that also says how its frames play.
class AnimationPacket : public TexturePacket {
public:
    AnimationPacket() : TexturePacket(/*autoDisposeRawData=*/false) {}

    /// The "AnimationQuene" element, which always has an id. An empty node when the packet has none.
    [[nodiscard]] pugi::xml_node animationXML() const;

    [[nodiscard]] bool partMode() const;

protected:
    void parseTextureAtlas(const pugi::xml_node& root) override;
};

} // namespace ruvid::ui
