#pragma once

#include "engine/render/Texture.hpp"
#include "platform/core/Callback.hpp"

#include <vector>

/// Where the mine scene gets its pictures. One that is missing is logged, and shows as nothing.
namespace ruvid::mine::art {

/// Loads the scene's texture group, with those of the `backdrops`, which have a file each, and calls back.
/// A file that cannot be read ends the start.
void load(const std::vector<std::string>& backdrops, const Callback<>& onLoaded);

/// "box", 2 is the picture "box2".
[[nodiscard]] TexturePtr scene(std::string_view name);
[[nodiscard]] TexturePtr scene(std::string_view name, int number);

/// The variant of a picture for the ore of the mine on screen.
[[nodiscard]] TexturePtr ore(std::string_view name);

/// The frames of a clip.
[[nodiscard]] std::vector<TexturePtr> frames(std::string_view prefix);

} // namespace ruvid::mine::art
