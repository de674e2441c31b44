#pragma once

#include "engine/render/Texture.hpp"

#include <map>

namespace pugi {
class xml_node;
}

namespace ruvid::engine {

/// The named regions of one texture.
class TextureAtlas {
public:
    explicit TextureAtlas(TexturePtr texture);

    /// `description` is a "TextureAtlas" element with a "SubTexture" child for each region.
    TextureAtlas(TexturePtr texture, const pugi::xml_node& description);

    void addRegion(const std::string& name, const Rect& region, std::optional<Rect> frame = {});

    [[nodiscard]] const TexturePtr& texture() const { return m_texture; }

    /// Null when there is no such region.
    [[nodiscard]] TexturePtr getTexture(std::string_view name) const;

    /// The regions whose names begin with `prefix`, in the order of `isNameBefore`.
    [[nodiscard]] std::vector<std::string> getNames(std::string_view prefix = {}) const;
    [[nodiscard]] std::vector<TexturePtr> getTextures(std::string_view prefix = {}) const;

    /// The order of a clip's frames: by name, ignoring case.
    [[nodiscard]] static bool isNameBefore(std::string_view first, std::string_view second);

    /// Gives back, and takes again, the GPU memory. The regions stay valid throughout.
    void unload() { m_texture->page().unload(); }
    void reload() { m_texture->page().reload(); }

private:
    TexturePtr m_texture;
    std::map<std::string, TexturePtr, std::less<>> m_regions;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::TextureAtlas;
}
