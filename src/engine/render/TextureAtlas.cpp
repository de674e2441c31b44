/*
 * Cuts one texture into named regions, from XML or one at a time, and finds them by exact name or
 * by prefix. The map's own order keeps names with a common prefix together, and `getNames` then
 * sorts what it found without regard to case.
 */
#include "engine/render/TextureAtlas.hpp"

#include <pugixml.hpp>

#include <cctype>

namespace ruvid::engine {

TextureAtlas::TextureAtlas(TexturePtr texture) : m_texture(std::move(texture)) {}

TextureAtlas::TextureAtlas(TexturePtr texture, const pugi::xml_node& description)
    : TextureAtlas(std::move(texture)) {
    for (const pugi::xml_node& entry : description.children("SubTexture")) {
        // A missing attribute reads as 0, so an entry without frame attributes gets an empty frame
        // and counts as untrimmed.
        const auto number = [&](const char* name) { return entry.attribute(name).as_double(); };
        const Rect region{number("x"), number("y"), number("width"), number("height")};
        const Rect frame{number("frameX"), number("frameY"), number("frameWidth"), number("frameHeight")};
        addRegion(entry.attribute("name").value(), region,
                  frame.isEmpty() ? std::nullopt : std::optional(frame));
    }
}

void TextureAtlas::addRegion(const std::string& name, const Rect& region, std::optional<Rect> frame) {
    // A name added twice keeps the later region; textures handed out earlier live on through their
    // own pointers.
    m_regions[name] = Texture::fromRegion(*m_texture, region, frame, name);
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    const auto found = m_regions.find(name);
    return found != m_regions.end() ? found->second : nullptr;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> names;
    for (auto region = m_regions.lower_bound(prefix);
         region != m_regions.end() && region->first.starts_with(prefix); ++region)
        names.push_back(region->first);
    // Names that differ only in case compare as equal, and stay in the map's order.
    std::ranges::stable_sort(names, isNameBefore);
    return names;
}

std::vector<TexturePtr> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<TexturePtr> textures;
    for (const std::string& name : getNames(prefix))
        textures.push_back(getTexture(name));
    return textures;
}

bool TextureAtlas::isNameBefore(std::string_view first, std::string_view second) {
    // `std::tolower` is undefined for negative values, hence the unsigned letter. Digits compare
    // one by one, so "run10" comes before "run2".
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::lexicographical_compare(first, second, {}, lower, lower);
}

} // namespace ruvid::engine
