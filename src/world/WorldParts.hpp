#pragma once

#include "ui/resources/TextureResource.hpp"

/// Small things that the map's markers, its panels and the prestige window are alike in.
namespace ruvid::world {

/// A lump of that kind of ore, or for 0 a plain stone. The mine scene has others by the same names.
[[nodiscard]] TexturePtr stoneTexture(const TextureResource& pictures, int mineralType);

/// The word for a prestige, without the blank that parts it from a mine's name in some languages.
[[nodiscard]] std::string prestigeCaption();

void sayCashIsShort();

} // namespace ruvid::world
