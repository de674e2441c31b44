// A picture from outside: the house ad's, a remote or hot-updated one, or a texture file. It is measured
// before it is decoded, as the loaders do; either may refuse it, and what is decoded has the measured size.
// A JPEG that is decoded has taken no more blocks than the reader allows one: the sanitizers slow the honest
// pictures of 8192 square past the fuzzer's time limit, so a slow one shows by its count, not by its time.
//
// Nearly every change to a PNG breaks a checksum, of a chunk or of the compressed pixels, which the measuring
// refuses, so that the decoders behind it would see no more than the seeds. So a PNG, also inside a texture,
// is tried once more with its checksums mended.

#include "TimeBudget.hpp"
#include "platform/graphics/Bitmap.hpp"
#include "platform/graphics/JpegReader.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {

/// The shipped pictures take at most 170 ms in the fuzz build, the 2048-square texture of the global
/// textures, and 94 ms in the tests', that of the first scene; the corpus's and the kept crashes' at most
/// 2.3 ms.
constexpr std::chrono::milliseconds budget{1000};

using ruvid::asText;
using ruvid::Bytes;
using ruvid::ByteView;

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";

std::uint32_t bigEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

void writeBigEndian(std::uint8_t* bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        *bytes++ = static_cast<std::uint8_t>(value >> shift);
}

/// Where each byte of the compressed pixels, cut into the data of the IDAT chunks, lies in the file.
std::vector<std::uint8_t*> compressedPixels(std::span<std::uint8_t> png,
                                            std::span<const std::size_t> chunks) {
    std::vector<std::uint8_t*> bytes;
    for (const std::size_t chunk : chunks)
        if (asText(ByteView(png).subspan(chunk + 4)).starts_with("IDAT"))
            for (std::uint32_t i = 0; i < bigEndian(&png[chunk]); ++i)
                bytes.push_back(&png[chunk + 8 + i]);
    return bytes;
}

/// Makes the zlib stream's header check and, once the stream inflates to its end, its Adler-32 right. Past
/// 64 MB of pixels the stream is left as it is: the time would go to inflating alone.
void mendZlib(std::span<std::uint8_t* const> stream) {
    if (stream.size() < 2)
        return;
    const unsigned method = *stream[0];
    *stream[1] =
        static_cast<std::uint8_t>((*stream[1] & 0xE0) + 31 - (method << 8 | (*stream[1] & 0xE0)) % 31);

    Bytes deflated(stream.size() - 2);
    std::ranges::transform(stream.subspan(2), deflated.begin(),
                           [](const std::uint8_t* byte) { return *byte; });
    z_stream inflation{};
    if (inflateInit2(&inflation, -MAX_WBITS) != Z_OK)
        return;
    inflation.next_in = deflated.data();
    inflation.avail_in = static_cast<uInt>(deflated.size());
    std::array<std::uint8_t, 1 << 16> pixels{};
    uLong adler = adler32(0, nullptr, 0);
    int status = Z_OK;
    while (status == Z_OK && inflation.total_out < (std::size_t{64} << 20)) {
        inflation.next_out = pixels.data();
        inflation.avail_out = pixels.size();
        status = inflate(&inflation, Z_NO_FLUSH);
        adler = adler32(adler, pixels.data(), static_cast<uInt>(pixels.size() - inflation.avail_out));
    }
    const std::size_t end = 2 + inflation.total_in;
    inflateEnd(&inflation);
    if (status != Z_STREAM_END || end + 4 > stream.size())
        return;
    std::array<std::uint8_t, 4> check{};
    writeBigEndian(check.data(), static_cast<std::uint32_t>(adler));
    for (std::size_t i = 0; i < check.size(); ++i)
        *stream[end + i] = check[i];
}

/// The compressed pixels first, for they lie inside the chunks whose checksums follow.
void mendPng(std::span<std::uint8_t> png) {
    if (!asText(png).starts_with(pngSignature))
        return;
    std::vector<std::size_t> chunks;
    for (std::size_t offset = pngSignature.size(); offset + 12 <= png.size();) {
        const std::uint32_t length = bigEndian(&png[offset]);
        if (length > png.size() - offset - 12)
            break;
        chunks.push_back(offset);
        offset += std::size_t{12} + length;
    }
    mendZlib(compressedPixels(png, chunks));
    for (const std::size_t chunk : chunks) {
        const std::size_t length = std::size_t{4} + bigEndian(&png[chunk]);
        writeBigEndian(&png[chunk + 4 + length],
                       static_cast<std::uint32_t>(crc32_z(0, &png[chunk + 4], length)));
    }
}

void measureAndDecode(ByteView file) {
    const ruvid::fuzz::TimeBudget held(budget);
    using ruvid::platform::PictureError;
    std::optional<ruvid::Size> measured;
    try {
        measured = ruvid::Bitmap::measure(file);
    } catch (const PictureError&) {
    }
    using ruvid::platform::JpegReader;
    const long blocksBefore = JpegReader::blocksDecodedOnThisThread();
    try {
        if (ruvid::Bitmap::decode(file).size() != measured)
            __builtin_trap();
    } catch (const PictureError&) {
        return;
    }
    if (JpegReader::blocksDecodedOnThisThread() - blocksBefore > JpegReader::blockBudget())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView file(data, size);
    measureAndDecode(file);

    Bytes mended(file.begin(), file.end());
    mendPng(mended);
    // A texture holds its PNG after a signature, a version and a length.
    if (asText(file).starts_with("ATF") && size > 8)
        mendPng(std::span(mended).subspan(8, std::min<std::size_t>(bigEndian(&data[4]), size - 8)));
    if (!std::ranges::equal(mended, file))
        measureAndDecode(mended);
    return 0;
}
