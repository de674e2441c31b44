#include "platform/graphics/Bitmap.hpp"

#include "platform/core/Handle.hpp"
#include "platform/core/SharedLibrary.hpp"
#include "platform/graphics/GifHeader.hpp"
#include "platform/graphics/GifReader.hpp"
#include "platform/graphics/JpegReader.hpp"
#include "platform/graphics/PngReader.hpp"

#include <SDL_image.h>
#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>

namespace ruvid::platform {

std::string PictureError::about(std::string_view name) const {
    return fmt::format("Cannot decode the picture {}: {}", name, what());
}

namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view jpegSignature = "\xFF\xD8\xFF";
constexpr std::string_view gifSignature = "GIF8";
constexpr std::string_view atfSignature = "ATF";
constexpr double longestSide = 8192;

enum class Format { png, jpeg, gif };

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// SDL_image's functions, for writing PNGs; it reads none, since its loaders were not made for files from
/// anywhere. Linked, it and the libraries of its formats would add some 3 ms to every start, where the game's
/// own pictures need none of them.
class ImageLibrary {
    SharedLibrary m_library{"SDL2_image-2.0", 0};

public:
    RUVID_IMPORT(m_library, IMG_SavePNG_RW);
};

const ImageLibrary& images() {
    return openedOrThrow<ImageLibrary, PictureError>();
}

bool begins(ByteView file, std::string_view signature) {
    return asText(file).starts_with(signature);
}

ByteView slice(ByteView file, std::size_t offset, std::size_t length) {
    if (offset > file.size() || length > file.size() - offset)
        throw PictureError("the picture is cut short");
    return file.subspan(offset, length);
}

std::uint32_t bigEndian(ByteView file, std::size_t offset, std::size_t length = 4) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : slice(file, offset, length))
        value = value << 8 | byte;
    return value;
}

/// A compressed texture is its signature, a version byte, the payload's length and the payload, a PNG: the
/// only kind of picture that the media build writes into one.
ByteView unwrapped(ByteView file) {
    if (!begins(file, atfSignature))
        return file;
    if (const int version = slice(file, 3, 1).front(); version != 1)
        throw PictureError(fmt::format("the texture has the unknown version {}", version));
    const ByteView payload = slice(file, 8, bigEndian(file, 4));
    if (!begins(payload, pngSignature))
        throw PictureError("the texture holds no PNG");
    return payload;
}

/// Walks the chunks, each a length, a type, the data and the checksum of those two.
Size measurePng(ByteView png) {
    for (std::size_t offset = pngSignature.size();;) {
        const ByteView chunk = slice(png, offset + 4, std::size_t{4} + bigEndian(png, offset));
        if (crc32_z(0, chunk.data(), chunk.size()) != bigEndian(png, offset + 4 + chunk.size()))
            throw PictureError("the picture is damaged");
        if (begins(chunk, "IEND"))
            break;
        offset += chunk.size() + 8;
    }
    return {bigEndian(png, 16), bigEndian(png, 20)};
}

/// libjpeg would quietly paint grey what is cut off, so the end is looked for here.
Size measureJpeg(ByteView jpeg) {
    const JpegReader reader(jpeg);
    if (asText(jpeg).find("\xFF\xD9", reader.scanStart()) == std::string_view::npos)
        throw PictureError("the picture is cut short");
    return reader.size();
}

Format formatOf(ByteView file) {
    if (begins(file, pngSignature))
        return Format::png;
    if (begins(file, jpegSignature))
        return Format::jpeg;
    if (begins(file, gifSignature))
        return Format::gif;
    throw PictureError("not a PNG, JPEG or GIF picture");
}

/// The size of the picture as it is decoded, once the file has been found whole and every size that it claims
/// has been checked. Unchecked, a few bytes could claim one that takes all the memory.
Size checkedSize(ByteView file, Format format) {
    const std::vector<Size> sizes = format == Format::png    ? std::vector{measurePng(file)}
                                    : format == Format::jpeg ? std::vector{measureJpeg(file)}
                                                             : GifHeader::sizes(file);
    for (const Size size : sizes)
        if (Rect(size).isEmpty() || std::max(size.width, size.height) > longestSide)
            throw PictureError(fmt::format("a picture cannot be {} by {}", size.width, size.height));
    // A GIF shows as its first image, whatever its screen.
    return format == Format::gif ? sizes.at(1) : sizes.front();
}

Surface checked(SDL_Surface* surface) {
    if (!surface)
        throw PictureError(SDL_GetError());
    return Surface(surface);
}

void premultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        // Nearly all of a page is either opaque or clear.
        if (pixel.alpha == 0xFF)
            continue;
        if (pixel.alpha == 0) {
            pixel = {};
            continue;
        }
        for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue})
            *channel = static_cast<std::uint8_t>((*channel * pixel.alpha + 0x7F) / 0xFF);
    }
}

Pixel straightened(Pixel pixel) {
    if (pixel.alpha == 0)
        return pixel;
    const auto scaled = [&](int channel) {
        return static_cast<std::uint8_t>(std::min(channel * 0xFF / pixel.alpha, 0xFF));
    };
    return {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
}

Pixel mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    const auto of = [&](std::uint8_t Pixel::*channel) {
        return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
    };
    return {of(&Pixel::red), of(&Pixel::green), of(&Pixel::blue), of(&Pixel::alpha)};
}

std::span<Pixel> rowOf(const Surface& surface, int y) {
    auto* start = static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
    return {reinterpret_cast<Pixel*>(start), static_cast<std::size_t>(surface->w)};
}

/// For the pictures that cannot be read row by row: GIFs and JPEGs.
Bitmap decodeWhole(ByteView file, Format format) {
    return format == Format::gif ? GifReader::decode(file) : JpegReader(file).read();
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height, fill) {}

bool Bitmap::isPicture(ByteView file) {
    return std::ranges::any_of(std::array{pngSignature, jpegSignature, gifSignature, atfSignature},
                               [&](std::string_view signature) { return begins(file, signature); });
}

Bitmap Bitmap::decode(ByteView file) {
    Bitmap whole;
    decodeInBands(file, longestSide, [&](Bitmap& band, int) { whole = std::move(band); });
    return whole;
}

void Bitmap::decodeInBands(ByteView file, int rows, const std::function<void(Bitmap&, int)>& take) {
    file = unwrapped(file);
    const Format format = formatOf(file);
    checkedSize(file, format);

    std::optional<PngReader> png;
    if (format == Format::png)
        png.emplace(file);
    if (!png || png->isInterlaced()) {
        Bitmap whole = png ? png->readWhole() : decodeWhole(file, format);
        premultiply(whole.pixels());
        return take(whole, 0);
    }

    Bitmap band;
    for (int top = 0; top < png->height(); top += rows) {
        if (const int height = std::min(rows, png->height() - top); height != band.height())
            band = Bitmap(png->width(), height);
        png->read(band);
        premultiply(band.pixels());
        take(band, top);
    }
}

Size Bitmap::measure(ByteView file) {
    file = unwrapped(file);
    return checkedSize(file, formatOf(file));
}

Bytes Bitmap::encodePng() const {
    const Surface surface =
        checked(SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < m_height; ++y)
        std::ranges::transform(row(y), rowOf(surface, y).begin(), straightened);

    constexpr std::size_t roomForHeaders = 1024;
    Bytes file(2 * pixels().size_bytes() + roomForHeaders);
    const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())));
    if (images().IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw PictureError(SDL_GetError());
    file.resize(SDL_RWtell(stream.get()));
    return file;
}

Bitmap Bitmap::halved() const {
    Bitmap half((m_width + 1) / 2, (m_height + 1) / 2);
    for (int y = 0; y < half.height(); ++y) {
        const auto upper = row(2 * y);
        const auto lower = row(std::min(2 * y + 1, m_height - 1));
        const auto target = half.row(y);
        for (int x = 0; x < half.width(); ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, m_width - 1);
            target[x] = mean(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

Pixel Bitmap::pixel(int x, int y) const {
    return x >= 0 && x < m_width && y >= 0 && y < m_height ? m_pixels[y * m_width + x] : Pixel();
}

void Bitmap::writeRows(const Bitmap& band, int top) {
    const auto rows = pixels().subspan(static_cast<std::size_t>(top) * m_width, band.pixels().size());
    std::ranges::copy(band.pixels(), rows.begin());
}

} // namespace ruvid::platform
