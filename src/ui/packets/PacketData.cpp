/*
 * Gathers a picture and its XML descriptions, and writes them out as the two halves of a packet,
 * or builds an atlas from them directly. Both configuration formats start from `configuration()`,
 * which decides whether the descriptions need a common root.
 */
#include "ui/packets/PacketData.hpp"

#include "framework/number/NumberText.hpp"
#include "ui/packets/XmlToObject.hpp"

#include <pugixml.hpp>

namespace ruvid::ui {

PacketData::PacketData(std::string name, Sheet sheetContent, XmlPtr sheetXML, double scaleFactor,
                       std::string extension)
    : m_name(std::move(name)),
      m_sheet(std::move(sheetContent)),
      m_sheetXml(std::move(sheetXML)),
      m_scaleFactor(scaleFactor),
      m_extension(std::move(extension)) {}

// Without regions the first font stands in as the main description, so a packet of one font keeps
// "Font" as its root. Later fonts become additions.
void PacketData::setFontXML(const pugi::xml_node& description) {
    if (m_sheetXml)
        m_additions.push_back(copyXml(description));
    else
        m_sheetXml = copyXml(description);
}

void PacketData::setAnimationXML(const pugi::xml_node& description) {
    // Never the main description, even when alone: `AnimationPacket` looks for the animation
    // beneath the root, so there has to be a wrapper.
    m_additions.push_back(copyXml(description));
}

std::shared_ptr<TextureAtlas> PacketData::textureAtlas() const {
    return std::make_shared<TextureAtlas>(Texture::fromFile(contentBytes(), m_name),
                                          m_sheetXml ? m_sheetXml->document_element() : pugi::xml_node());
}

Bytes PacketData::contentBytes() const {
    const auto* pixels = std::get_if<Bitmap>(&m_sheet);
    return pixels ? pixels->encodePng() : std::get<Bytes>(m_sheet);
}

Bytes PacketData::configBytes() const {
    return toBytes(xmlText(*configuration()));
}

// The names listed become arrays even where only one such element occurs, so a reader meets the
// same shape for one region as for many.
Bytes PacketData::configBytesForJson() const {
    const auto tree = XmlToObject(configuration()->document_element(),
                                  {"SubTexture", "Font", "page", "char", "Animation", "Frame", "Part"});
    return toBytes(tree.dump());
}

XmlPtr PacketData::configuration() const {
    // This hands out the stored document itself, not a copy.
    if (m_sheetXml && m_additions.empty())
        return m_sheetXml;

    auto document = std::make_shared<pugi::xml_document>();
    pugi::xml_node root = document->append_child("SheetPacket");
    root.append_attribute("imagePath") = (m_name + ".png").c_str();
    root.append_attribute("scaleFactor") = numberToString(m_scaleFactor).c_str();
    if (m_sheetXml)
        root.append_copy(m_sheetXml->document_element());
    for (const XmlPtr& addition : m_additions)
        root.append_copy(addition->document_element());
    return document;
}

} // namespace ruvid::ui
