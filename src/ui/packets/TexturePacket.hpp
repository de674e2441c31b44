#pragma once

#include "engine/render/TextureAtlas.hpp"
#include "platform/network/Request.hpp"
#include "ui/files/Xml.hpp"
#include "ui/packets/BytePacket.hpp"

namespace ruvid::ui {

class PacketData;
class TexturePacket;

using PacketPtr = std::shared_ptr<TexturePacket>;

/// A packet of a picture and the XML that cuts it into regions and bitmap fonts. Unpacking it makes a texture
/// and an atlas, and registers the fonts under their faces.
class TexturePacket : public BytePacket, public Owner {
public:
    using Receiver = Callback<void(const PacketPtr&)>;

    /// With the flag, the bytes and the description are let go of once they are unpacked.
    explicit TexturePacket(bool autoDisposeRawData = true) : m_autoDisposeRawData(autoDisposeRawData) {}

    /// Unpacks now. Throws `std::runtime_error` when anything in the packet is damaged.
    void unpack(Bytes packet);

    /// These two are for a packet built by `make`. They unpack when the application is active, and then call
    /// back. A file that is missing or damaged is logged and leaves the packet empty, but bytes that are
    /// passed in and are no packet at all throw `PacketError`.
    void unCompress(Bytes packet, Receiver onComplete);
    void unCompressByURL(const std::string& url, Receiver onComplete,
                         platform::ProgressCallback onProgress = {});

    void compress(const PacketData& packetData);

    virtual void dispose();

    /// The description's "imagePath".
    [[nodiscard]] const std::string& id() const { return m_id; }
    [[nodiscard]] double scaleFactor() const { return m_scaleFactor; }

    /// The whole picture, or its region if it has only one. Null for an empty packet and for one of fonts
    /// alone.
    [[nodiscard]] const TexturePtr& texture() const { return m_texture; }
    [[nodiscard]] const std::shared_ptr<TextureAtlas>& textureAtlas() const { return m_atlas; }
    [[nodiscard]] int textureCount() const;

    [[nodiscard]] const XmlPtr& configXML() const { return m_config; }
    [[nodiscard]] bool isFont() const { return m_isFont; }
    [[nodiscard]] bool isAtf() const { return m_isAtf; }

protected:
    virtual void parseTextureAtlas(const pugi::xml_node& root);

private:
    void parse();
    void finishWhenActive(const std::string& name, Receiver onComplete);
    void discard(std::string_view name, const std::exception& error);
    void makeAtlas(const pugi::xml_node& description);
    void disposeRawData();

    bool m_autoDisposeRawData;
    XmlPtr m_config;
    std::string m_id;
    double m_scaleFactor = 1;
    TexturePtr m_texture;
    std::shared_ptr<TextureAtlas> m_atlas;
    bool m_isFont = false;
    bool m_isAtf = false;
};

} // namespace ruvid::ui
