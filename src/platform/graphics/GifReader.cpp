#include "platform/graphics/GifReader.hpp"

#include "platform/core/SharedLibrary.hpp"

#include <gif_lib.h>

#include <array>
#include <cstring>
#include <memory>
#include <optional>

namespace ruvid::platform {

namespace {

/// giflib's functions. GIFs come only from outside, such as the house ad's picture, so the library is opened
/// when the first of them comes.
class GifLibrary {
    SharedLibrary m_library{"gif", 7};

public:
    RUVID_IMPORT(m_library, DGifOpen);
    RUVID_IMPORT(m_library, DGifGetRecordType);
    RUVID_IMPORT(m_library, DGifGetExtension);
    RUVID_IMPORT(m_library, DGifGetExtensionNext);
    RUVID_IMPORT(m_library, DGifGetImageHeader);
    RUVID_IMPORT(m_library, DGifGetLine);
    RUVID_IMPORT(m_library, DGifCloseFile);
    RUVID_IMPORT(m_library, GifErrorString);
};

const GifLibrary& gifs() {
    return openedOrThrow<GifLibrary, PictureError>();
}

struct Closer {
    void operator()(GifFileType* gif) const { gifs().DGifCloseFile(gif, nullptr); }
};

constexpr int graphicControl = 0xF9;
constexpr std::size_t screenFlagsOffset = 10;

/// The order in which an image's rows come: an interlaced one sends every eighth row from the first, then
/// every eighth from the fifth, every fourth from the third and every second from the second.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    const auto pass = [&](int first, int step) {
        for (int y = first; y < height; y += step)
            rows.push_back(y);
    };
    if (!interlaced)
        pass(0, 1);
    else
        for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            pass(first, step);
    return rows;
}

/// One reading of a file, up to the end of its first image.
class Decoding {
public:
    explicit Decoding(ByteView gif) : m_unread(gif), m_screenFlags(gif[screenFlagsOffset]) {
        int error = 0;
        m_file.reset(gifs().DGifOpen(this, supply, &error));
        if (!m_file)
            throw PictureError(gifs().GifErrorString(error));
    }

    Bitmap firstImage() {
        for (;;) {
            GifRecordType type = UNDEFINED_RECORD_TYPE;
            check(gifs().DGifGetRecordType(m_file.get(), &type));
            if (type == IMAGE_DESC_RECORD_TYPE)
                return image();
            if (type != EXTENSION_RECORD_TYPE)
                throw PictureError("the picture holds no image");
            readExtension();
        }
    }

private:
    void check(int result) const {
        if (result == GIF_ERROR)
            throw PictureError(gifs().GifErrorString(m_file->Error));
    }

    void readExtension() {
        int code = 0;
        GifByteType* block = nullptr;
        check(gifs().DGifGetExtension(m_file.get(), &code, &block));
        // A block comes after its length. A later graphic control that names no transparent colour leaves the
        // one named before, as the game has always shown such a file.
        if (code == graphicControl && block && block[0] >= 4 && (block[1] & 1))
            m_transparent = block[4];
        while (block)
            check(gifs().DGifGetExtensionNext(m_file.get(), &block));
    }

    /// Every index that a code can give. An index past the image's table shows white, and a file without any
    /// table shows as black as many colours as its screen counts, as the game has always shown them.
    [[nodiscard]] std::array<Pixel, 256> colors() const {
        std::array<Pixel, 256> colors;
        colors.fill(Pixel::of(0xFFFFFF));
        if (const ColorMapObject* table = m_file->Image.ColorMap ? m_file->Image.ColorMap : m_file->SColorMap)
            for (int index = 0; index < table->ColorCount; ++index) {
                const GifColorType color = table->Colors[index];
                colors[index] = {color.Red, color.Green, color.Blue, 0xFF};
            }
        else
            std::fill_n(colors.begin(), 2 << (m_screenFlags & 0x07), Pixel::of(0));
        if (m_transparent)
            colors[*m_transparent] = {};
        return colors;
    }

    Bitmap image() {
        check(gifs().DGifGetImageHeader(m_file.get()));
        const GifImageDesc& image = m_file->Image;
        const std::array<Pixel, 256> palette = colors();

        // Codes that end before the last pixel leave the rest in the first colour, as the game has always
        // shown them.
        Bitmap bitmap(image.Width, image.Height, palette[0]);
        std::vector<GifPixelType> line(image.Width);
        for (const int y : rowOrder(image.Height, image.Interlace)) {
            std::ranges::fill(line, 0);
            const bool whole = gifs().DGifGetLine(m_file.get(), line.data(), image.Width) != GIF_ERROR;
            if (!whole && m_file->Error != D_GIF_ERR_EOF_TOO_SOON && m_file->Error != D_GIF_ERR_IMAGE_DEFECT)
                check(GIF_ERROR);
            std::ranges::transform(line, bitmap.row(y).begin(),
                                   [&](GifPixelType index) { return palette[index]; });
            if (!whole)
                break;
        }
        return bitmap;
    }

    static int supply(GifFileType* gif, GifByteType* bytes, int count) {
        ByteView& unread = static_cast<Decoding*>(gif->UserData)->m_unread;
        const std::size_t taken = std::min(unread.size(), static_cast<std::size_t>(std::max(count, 0)));
        std::memcpy(bytes, unread.data(), taken);
        unread = unread.subspan(taken);
        return static_cast<int>(taken);
    }

    ByteView m_unread;
    std::uint8_t m_screenFlags;
    std::optional<int> m_transparent;
    std::unique_ptr<GifFileType, Closer> m_file;
};

} // namespace

Bitmap GifReader::decode(ByteView gif) {
    return Decoding(gif).firstImage();
}

} // namespace ruvid::platform
