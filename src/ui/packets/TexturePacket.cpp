/*
 * Takes a packet from bytes to a texture, an atlas and registered fonts. The loading calls split
 * the bytes first and go through `finishWhenActive`, while `unpack` does it all at once; both end
 * in `parse`, which checks the description before it touches the picture. In the deferred part a
 * failure ends in `discard`, and the receiver is still called, with an emptied packet. Raw bytes
 * and description are dropped last, as the steps before read from them.
 */
#include "ui/packets/TexturePacket.hpp"

#include "engine/text/BitmapFonts.hpp"
#include "engine/text/FontPage.hpp"
#include "framework/log/Log.hpp"
#include "platform/core/EventLoop.hpp"
#include "ui/files/LoaderUtil.hpp"
#include "ui/packets/PacketData.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace ruvid::ui {

using platform::EventLoop;

namespace {

bool isNamed(const pugi::xml_node& node, std::string_view name) {
    return node.name() == name;
}

bool isSheet(const pugi::xml_node& root) {
    return isNamed(root, "SheetPacket") || isNamed(root, "SheetData");
}

// A "TextureAtlas" is either the root itself or a direct child of a sheet. The empty node stands
// for a packet without regions.
pugi::xml_node regionsIn(const pugi::xml_node& root) {
    if (isSheet(root))
        return root.child("TextureAtlas");
    return isNamed(root, "TextureAtlas") ? root : pugi::xml_node();
}

std::vector<pugi::xml_node> fontsIn(const pugi::xml_node& root) {
    if (isNamed(root, "Font"))
        return {root};
    std::vector<pugi::xml_node> fonts;
    // In a sheet the fonts may sit under "Fonts" or directly under the root, as `PacketData`
    // writes them; both are taken. For a "Fonts" root the second pass finds them, and the missing
    // child simply yields none.
    if (isSheet(root) || isNamed(root, "Fonts"))
        for (const pugi::xml_node& parent : {root.child("Fonts"), root})
            std::ranges::copy(parent.children("Font"), std::back_inserter(fonts));
    return fonts;
}

/// Counts the regions and the characters of a description, as far as they are within what the game takes.
class Census : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        m_regions += isNamed(node, "SubTexture");
        m_characters += isNamed(node, "char");
        // False ends the walk, so an oversized description is not counted to its end. With 4,096
        // regions it goes on; the 4,097th stops it.
        return isWithinBounds();
    }

    [[nodiscard]] bool isWithinBounds() const {
        return m_regions <= TexturePacket::mostRegions && m_characters <= TexturePacket::mostCharacters;
    }

private:
    std::size_t m_regions = 0;
    std::size_t m_characters = 0;
};

// All fonts of a packet share one page, because they are cut from the same picture.
void registerFonts(const std::vector<pugi::xml_node>& descriptions, ByteView picture, std::string id) {
    if (descriptions.empty())
        return;
    // Decoded beside the loop until a glyph is first wanted.
    const auto page = std::make_shared<engine::FontPage>(picture, std::move(id));
    for (const pugi::xml_node& description : descriptions) {
        const auto font = engine::BitmapFont::parse(description, page);
        engine::BitmapFonts::instance().add(font->face(), font);
    }
}

} // namespace

void TexturePacket::unpack(Bytes packet) {
    unCompressBytes(std::move(packet));
    parse();
}

void TexturePacket::unCompress(Bytes packet, Receiver onComplete) {
    // Throws to the caller before anything is posted, so `onComplete` is not called in that case.
    unCompressBytes(std::move(packet));
    EventLoop::instance().post([self = shared(*this), onComplete = std::move(onComplete)] {
        self->finishWhenActive("a packet", onComplete);
    });
}

void TexturePacket::unCompressByURL(const std::string& url, Receiver onComplete,
                                    platform::ProgressCallback onProgress) {
    const auto onLoaded = [self = shared(*this), url,
                           onComplete = std::move(onComplete)](std::optional<Bytes> packet) {
        try {
            if (packet) {
                Log::log(self.get(), "unCompressByURL:", url);
                self->unCompressBytes(std::move(*packet));
            }
        } catch (const PacketError& error) {
            self->discard(url, error);
        }
        // Reached after a failure too, so the receiver hears of a missing or damaged file.
        // `discard` has emptied the content by then, which makes the next step skip the parsing.
        self->finishWhenActive(url, onComplete);
    };
    LoaderUtil::loadBinary(url, largestFile, onLoaded, std::move(onProgress));
}

void TexturePacket::finishWhenActive(const std::string& name, Receiver onComplete) {
    // Capturing `self` keeps the packet alive until the receiver has been called, even if nobody
    // else holds it.
    EventLoop::instance().runWhenActive([self = shared(*this), name, onComplete = std::move(onComplete)] {
        try {
            if (!self->content().empty())
                self->parse();
        } catch (const std::runtime_error& error) {
            self->discard(name, error);
        }
        // Outside the `try`, so an exception from the receiver is not mistaken for a damaged
        // packet.
        onComplete(self);
    });
}

void TexturePacket::discard(std::string_view name, const std::exception& error) {
    Log::fatal(this, "Cannot decode ", name, ": ", error.what());
    dispose();
}

XmlPtr TexturePacket::readDescription(ByteView bytes) {
    // Checked before parsing, so that an overlong text costs no parsing time.
    if (bytes.size() > largestDescription)
        throw PacketError(fmt::format("the description is longer than {} bytes", largestDescription));
    XmlPtr description = parseXml(bytes);
    if (!description)
        throw PacketError("the description is not well-formed XML");
    if (Census census; !description->traverse(census) || !census.isWithinBounds())
        throw PacketError(fmt::format("the description names more than {} regions or {} characters",
                                      mostRegions, mostCharacters));
    return description;
}

void TexturePacket::parse() {
    m_config = readDescription(configBytes());
    Log::log(this, "unCompress start");
    // A packet that already has a texture keeps it, along with its atlas and id; only the bytes
    // and the description are new.
    if (!m_texture)
        parseTextureAtlas(m_config->document_element());
    if (m_autoDisposeRawData)
        disposeRawData();
}

void TexturePacket::parseTextureAtlas(const pugi::xml_node& root) {
    m_id = root.attribute("imagePath").value();
    const double scaleFactor = root.attribute("scaleFactor").as_double(1);
    // A missing factor counts as 1, and so does one that cannot scale: 0.5 is kept, while 0, -2,
    // infinity and NaN become 1.
    m_scaleFactor = std::isnormal(scaleFactor) && scaleFactor > 0 ? scaleFactor : 1;
    m_isAtf = asText(dataBytes()).starts_with("ATF");
    Log::log(this, "[", m_id, "]uploadTexture  start");

    const pugi::xml_node regions = regionsIn(root);
    // A sheet without regions counts as a font packet and gets no texture of its own; its picture
    // goes to the font page alone. A sheet with both regions and fonts is not one, yet its fonts
    // are registered below.
    m_isFont = !regions && (isSheet(root) || isNamed(root, "Font") || isNamed(root, "Fonts"));
    if (!m_isFont)
        m_texture = Texture::fromFile(dataBytes(), m_id, m_scaleFactor);
    if (regions)
        makeAtlas(regions);
    // Last, so that a picture or an atlas that throws leaves no font registered.
    registerFonts(fontsIn(root), dataBytes(), m_id);
}

void TexturePacket::makeAtlas(const pugi::xml_node& description) {
    // The atlas needs the whole picture, so it is built before `m_texture` may be replaced by the
    // sole region.
    m_atlas = std::make_shared<TextureAtlas>(m_texture, description);
    if (const auto regions = m_atlas->getTextures(); regions.size() == 1)
        m_texture = regions.front();
}

void TexturePacket::compress(const PacketData& packetData) {
    // Sets the bytes only; texture, atlas and description stay as they were.
    compressBytes(packetData.contentBytes(), packetData.configBytes());
}

int TexturePacket::textureCount() const {
    return m_atlas ? static_cast<int>(m_atlas->getNames().size()) : 0;
}

// The id, the scale factor and the flags stay readable afterwards, and fonts that were registered
// are not withdrawn here.
void TexturePacket::dispose() {
    disposeRawData();
    m_texture.reset();
    m_atlas.reset();
}

void TexturePacket::disposeRawData() {
    disposeBytes();
    m_config.reset();
}

} // namespace ruvid::ui
