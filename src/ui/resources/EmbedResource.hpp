#pragma once

#include "engine/render/Texture.hpp"
#include "platform/core/SingletonFactory.hpp"

#include <map>

namespace ruvid::ui {

/// The pictures in `media/builtin/`, which are at hand at once and never replaced by an update.
/// One that is missing or damaged is logged, and gives null.
class EmbedResource : public Singleton<EmbedResource> {
public:
    /// The exact touch shape of an area of the world map, 101 to 105; null for any other id.
    [[nodiscard]] static std::shared_ptr<const Bitmap> getWorldAreaPng(int type);

    /// By name, as "Logo". These are read anew at every call, but for a texture decoded ahead.
    [[nodiscard]] static std::shared_ptr<const Bitmap> getBitmap(std::string_view name);
    [[nodiscard]] static TexturePtr getTexture(std::string_view name);

    /// Starts decoding textures beside the loop, for the next `getTexture` of each, while the window opens.
    static void decodeAhead(std::initializer_list<std::string_view> names);

private:
    std::map<int, std::shared_ptr<const Bitmap>> m_areas;
    std::map<std::string, TexturePtr, std::less<>> m_decodedAhead;
};

} // namespace ruvid::ui

namespace ruvid {
using ui::EmbedResource;
}
