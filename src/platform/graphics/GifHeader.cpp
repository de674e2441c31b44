#include "platform/graphics/GifHeader.hpp"

#include "platform/graphics/Bitmap.hpp"

namespace ruvid::platform {

namespace {

constexpr std::uint8_t imageSeparator = ',';
constexpr std::uint8_t extensionIntroducer = '!';
constexpr std::uint8_t trailer = ';';

/// The format keeps the width that an image's codes start at within these.
constexpr int smallestCodeSize = 2;
constexpr int largestCodeSize = 8;

/// Reads a GIF from the front, and refuses to read past its end.
class Blocks {
public:
    explicit Blocks(ByteView gif) : m_unread(gif) {}

    [[nodiscard]] bool atEnd() const { return m_unread.empty(); }

    ByteView take(std::size_t count) {
        if (count > m_unread.size())
            throw PictureError("the picture is cut short");
        const ByteView taken = m_unread.first(count);
        m_unread = m_unread.subspan(count);
        return taken;
    }

    std::uint8_t byte() { return take(1).front(); }

    /// Data comes in blocks of up to 255 bytes, each after its length, and a block of none ends them.
    void skipData() {
        while (const std::uint8_t length = byte())
            take(length);
    }

    /// A colour table follows when the top bit of `flags` is set; its size is in the lowest three.
    void skipColorTable(std::uint8_t flags) {
        if (flags & 0x80)
            take(std::size_t{3} << ((flags & 0x07) + 1));
    }

private:
    ByteView m_unread;
};

Size sizeAt(ByteView bytes, std::size_t offset) {
    return {bytes[offset] | bytes[offset + 1] << 8, bytes[offset + 2] | bytes[offset + 3] << 8};
}

std::vector<Size> withImage(std::vector<Size> sizes) {
    if (sizes.size() < 2)
        throw PictureError("the picture holds no image");
    return sizes;
}

} // namespace

std::vector<Size> GifHeader::sizes(ByteView gif) {
    Blocks blocks(gif);
    if (const std::string_view version = asText(blocks.take(6)); version != "GIF87a" && version != "GIF89a")
        throw PictureError("not a GIF of a known version");

    const ByteView screen = blocks.take(7);
    std::vector<Size> sizes{sizeAt(screen, 0)};
    blocks.skipColorTable(screen[4]);
    for (;;) {
        // Common decoders show a GIF that ends after whole blocks without its trailer.
        if (blocks.atEnd())
            return withImage(std::move(sizes));
        switch (blocks.byte()) {
        case imageSeparator: {
            const ByteView image = blocks.take(9);
            sizes.push_back(sizeAt(image, 4));
            blocks.skipColorTable(image[8]);
            if (const int codeSize = blocks.byte(); codeSize < smallestCodeSize || codeSize > largestCodeSize)
                throw PictureError("the picture is damaged");
            blocks.skipData();
            break;
        }
        case extensionIntroducer:
            blocks.byte();
            blocks.skipData();
            break;
        case trailer:
            return withImage(std::move(sizes));
        default:
            throw PictureError("the picture is damaged");
        }
    }
}

} // namespace ruvid::platform
