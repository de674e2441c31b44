/*
 * Reads and decodes the built-in pictures: bitmaps and textures share one read step, which turns a
 * failure into a log entry and null. Area shapes are kept in the singleton once decoded, while a
 * texture decoded ahead waits there until `getTexture` hands it over.
 */
#include "ui/resources/EmbedResource.hpp"

#include "framework/log/Log.hpp"
#include "ui/files/FileUtil.hpp"

#include <fmt/format.h>

namespace ruvid::ui {

namespace {

constexpr int firstArea = 101;
constexpr int lastArea = 105;

template <typename Decode>
std::invoke_result_t<Decode, Bytes> readBuiltIn(std::string_view name, Decode decode) {
    const std::string path = fmt::format("media/builtin/{}.png", name);
    try {
        if (const auto file = FileUtil::readFile(path))
            return decode(*file);
        Log::fatal(nullptr, "Picture not found: ", path);
    } catch (const std::runtime_error& error) {
        // Errors derived from `std::runtime_error` end here and give null; other exceptions pass
        // on to the caller.
        Log::fatal(nullptr, "Cannot decode ", path, ": ", error.what());
    }
    return nullptr;
}

} // namespace

std::shared_ptr<const Bitmap> EmbedResource::getWorldAreaPng(int type) {
    if (type < firstArea || type > lastArea)
        return nullptr;
    auto& area = instance().m_areas[type];
    // A failed read leaves null in the slot, so the next call tries the file again.
    if (!area)
        area = getBitmap(fmt::format("area{}", type));
    return area;
}

std::shared_ptr<const Bitmap> EmbedResource::getBitmap(std::string_view name) {
    return readBuiltIn(name,
                       [](const Bytes& file) { return std::make_shared<Bitmap>(Bitmap::decode(file)); });
}

TexturePtr EmbedResource::getTexture(std::string_view name) {
    auto& decodedAhead = instance().m_decodedAhead;
    // `extract` moves the entry out of the map, so it serves one call and the map no longer holds
    // the texture.
    if (const auto ahead = decodedAhead.find(name); ahead != decodedAhead.end())
        return decodedAhead.extract(ahead).mapped();
    return readBuiltIn(name,
                       [name](const Bytes& file) { return Texture::fromFile(file, std::string(name)); });
}

void EmbedResource::decodeAhead(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (TexturePtr texture = getTexture(name)) {
            texture->page().decodeAhead();
            instance().m_decodedAhead.insert_or_assign(std::string(name), std::move(texture));
        }
    }
}

} // namespace ruvid::ui
