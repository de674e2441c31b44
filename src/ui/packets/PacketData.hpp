#pragma once

#include "engine/render/TextureAtlas.hpp"
#include "ui/files/Xml.hpp"

#include <variant>

namespace ruvid::ui {

/// The makings of a texture packet: a picture, and the descriptions of its regions, fonts and animation.
class PacketData {
public:
    /// A compressed texture file, or pixels.
    using Sheet = std::variant<Bytes, Bitmap>;

    /// `sheetXML` describes the regions. A packet of one font has none.
    PacketData(std::string name, Sheet sheetContent, XmlPtr sheetXML, double scaleFactor = 1,
               std::string extension = "atf");

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] const std::string& extension() const { return m_extension; }

    /// Each call adds one description.
    void setFontXML(const pugi::xml_node& description);
    void setAnimationXML(const pugi::xml_node& description);

    [[nodiscard]] std::shared_ptr<TextureAtlas> textureAtlas() const;

    /// The picture as a file: pixels are encoded as a PNG.
    [[nodiscard]] Bytes contentBytes() const;

    /// A description that stands alone is the configuration itself; several are wrapped in a "SheetPacket".
    [[nodiscard]] Bytes configBytes() const;
    [[nodiscard]] Bytes configBytesForJson() const;

private:
    [[nodiscard]] XmlPtr configuration() const;

    std::string m_name;
    Sheet m_sheet;
    XmlPtr m_sheetXml;
    std::vector<XmlPtr> m_additions;
    double m_scaleFactor;
    std::string m_extension;
};

} // namespace ruvid::ui
