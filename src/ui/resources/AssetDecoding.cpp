// The half of AssetManager that makes what a file becomes once it has arrived: a sound, a texture, a
// document, or an atlas or bitmap font, whose description waits for its picture.

#include "engine/text/BitmapFonts.hpp"
#include "engine/text/FontPage.hpp"
#include "framework/log/Log.hpp"
#include "platform/audio/Sound.hpp"
#include "ui/packets/TexturePacket.hpp"
#include "ui/resources/AssetKind.hpp"
#include "ui/resources/AssetManager.hpp"
#include "ui/resources/JsonAsset.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <stdexcept>

namespace ruvid::ui {

void AssetManager::store(Bytes data, std::string_view contentType) {
    const std::string& name = m_current.name;
    switch (kindOf(data, AssetName(m_current.address).extension, contentType)) {
    case AssetKind::Sound:
        addSound(name, platform::Sound::decode(std::move(data), platform::Sound::Kind::Effect));
        break;
    case AssetKind::Picture:
    case AssetKind::CompressedTexture:
        // Uploaded a share a turn while the player waits anyway, and not in the frame that first shows it.
        if (const TexturePtr texture = addAtfBytes(name, std::move(data), m_current.scale))
            uploadAhead(texture);
        break;
    case AssetKind::Json:
        if (data.size() > JsonAsset::largestFile)
            throw std::length_error(fmt::format("Longer than {} bytes", JsonAsset::largestFile));
        addObject(name, std::make_shared<JsonAsset>(JsonAsset{nlohmann::json::parse(data)}));
        break;
    case AssetKind::Xml:
        storeXml(data);
        break;
    case AssetKind::Other:
        addByteArray(name, std::move(data));
        break;
    }
}

void AssetManager::storeXml(ByteView data) {
    // Read as a packet's description is, which may be the same atlas or font.
    XmlPtr xml = TexturePacket::readDescription(data);

    // A description needs its picture, which may be further down the queue.
    if (xml->child("TextureAtlas"))
        m_atlasDescriptions.push_back(std::move(xml));
    else if (xml->child("font"))
        m_fontDescriptions.push_back(std::move(xml));
    else
        addXml(m_current.name, std::move(xml));
}

TexturePtr AssetManager::addAtfBytes(const std::string& name, Bytes bytes, std::optional<double> scale) {
    if (!BytePacket::isPacketBytes(bytes)) {
        addTexture(name, Texture::fromFile(bytes, name, scale.value_or(scaleFactor)));
        return getTexture(name);
    }

    Log::log(this, "addAtfBytes:", name);
    TexturePacket packet;
    packet.unpack(std::move(bytes));
    if (packet.textureAtlas())
        addTextureAtlas(name, packet.textureAtlas());
    else if (!packet.isFont())
        addTexture(name, packet.texture());
    return packet.texture();
}

void AssetManager::buildAtlas(const XmlPtr& description) {
    const pugi::xml_node root = description->document_element();
    const std::string name = AssetName(root.attribute("imagePath").value()).stem;
    const TexturePtr texture = getTexture(name);
    if (!texture) {
        log(fmt::format("Cannot create atlas: texture '{}' is missing.", name));
        return;
    }
    addTextureAtlas(name, std::make_shared<TextureAtlas>(texture, root));
    if (keepAtlasXmls)
        addXml(name, description);
}

void AssetManager::buildFont(const XmlPtr& description) {
    const pugi::xml_node root = description->document_element();
    const std::string name = AssetName(root.child("pages").child("page").attribute("file").value()).stem;
    const TexturePtr texture = getTexture(name);
    if (!texture) {
        log(fmt::format("Cannot create bitmap font: texture '{}' is missing.", name));
        return;
    }
    log(fmt::format("Adding bitmap font '{}'", name));
    try {
        // A page from a file is decoded beside the loop from now on, not whole in this turn.
        const engine::TexturePage& source = texture->page();
        const auto page = source.file() ? std::make_shared<engine::FontPage>(*source.file(), source.id())
                                        : std::make_shared<engine::FontPage>(source.decode());
        // Its glyphs are cut from the font's own copy, so the GPU has no use for it.
        texture->page().unload();
        engine::BitmapFonts::instance().add(name, engine::BitmapFont::parse(root, page));
    } catch (const std::runtime_error& error) {
        Log::fatal(this, "Cannot decode the font ", name, ": ", error.what());
    }
    if (keepFontXmls)
        addXml(name, description);
}

} // namespace ruvid::ui
