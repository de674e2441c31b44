#pragma once

#include "engine/render/TextureAtlas.hpp"
#include "platform/graphics/ScreenPicture.hpp"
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

    /// The most bytes that a packet's description may hold, and the most regions and characters that it may
    /// name; a packet with a longer or a larger one is refused as a damaged one is. The length holds a bitmap
    /// font of 13,660 characters at the 153 bytes a character of the shipped fonts (329,329 bytes for 2,146),
    /// all 13,060 ideographs of Big5 among them; the characters, those with Latin and punctuation. The
    /// regions cut a page of 2048 square into squares of 32, where the largest shipped atlas has 127. At
    /// these bounds a description holds the game's thread 6 to 13 ms in the release build, and 21 ms in its
    /// densest lines.
    static constexpr std::size_t largestDescription = std::size_t{2} << 20;
    static constexpr std::size_t mostRegions = 4'096;
    static constexpr std::size_t mostCharacters = 16'384;

    /// The longest packet that a load takes, which holds the largest picture from outside and the longest
    /// description; a longer one is refused as a damaged one is, as soon as it is known to pass it, so that
    /// letting go of it costs the game's thread no more than that: 22 MiB, where the game's longest packet,
    /// a bitmap font's, is 1.45 MB. In the release build, one of the download's 256 MB held the thread 36
    /// to 54 ms while it was let go of; one at this bound holds it 5 to 21 ms, as its description is read.
    static constexpr std::size_t largestFile =
        platform::ScreenPicture::largestFile + largestDescription + trailerSize;

    /// A packet's description, or the same alone. Throws `PacketError` for one that is not well-formed, or is
    /// longer or larger than the game takes.
    [[nodiscard]] static XmlPtr readDescription(ByteView bytes);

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
