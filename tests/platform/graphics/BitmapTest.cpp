#include "platform/graphics/Bitmap.hpp"

#include <gmock/gmock.h>

namespace ruvid::test {

namespace {

Bytes samplePng() {
    Bitmap bitmap(3, 2, Pixel::of(0x336699));
    bitmap.row(1)[2] = Pixel::of(0xFF0000, 0.5);
    return bitmap.encodePng();
}

Bytes asTexture(const Bytes& png, std::uint8_t version = 1) {
    Bytes file{'A', 'T', 'F', version, 0, 0, std::uint8_t(png.size() >> 8), std::uint8_t(png.size())};
    file.insert(file.end(), png.begin(), png.end());
    return file;
}

TEST(BitmapTest, DecodesToPremultipliedPixelsAlsoFromATextureWithATrailer) {
    Bytes packet = asTexture(samplePng());
    packet.resize(packet.size() + 20, '?');
    for (const Bytes& file : {samplePng(), packet}) {
        EXPECT_EQ(Bitmap::measure(file), Size(3, 2));
        const Bitmap bitmap = Bitmap::decode(file);
        EXPECT_EQ(bitmap.pixel(0, 0), (Pixel{0x33, 0x66, 0x99, 0xFF}));
        EXPECT_EQ(bitmap.pixel(2, 1), (Pixel{0x80, 0, 0, 0x80}));
        EXPECT_EQ(bitmap.pixel(3, 0), Pixel());
    }
}

TEST(BitmapTest, DecodesAPalettedGif) {
    using namespace std::string_view_literals;
    const auto gif = "GIF89a\1\0\1\0\x80\0\0\x10\x20\x30\0\0\0,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0;"sv;
    EXPECT_EQ(Bitmap::decode(asBytes(gif)).pixel(0, 0), Pixel::of(0x102030));
}

TEST(BitmapTest, RefusesWhatIsDamaged) {
    const Bytes whole = asTexture(samplePng());
    std::vector<Bytes> files{asTexture(samplePng(), 2), toBytes("<xml/>"), toBytes("\xFF\xD8\xFF nonsense"),
                             whole};
    files.back()[whole.size() - 20] ^= 1;
    for (std::size_t length = 0; length < whole.size(); ++length)
        files.emplace_back(whole.begin(), whole.begin() + length);

    for (const Bytes& file : files) {
        EXPECT_THROW((void)Bitmap::measure(file), platform::PictureError) << file.size();
        EXPECT_THROW((void)Bitmap::decode(file), platform::PictureError) << file.size();
    }
}

} // namespace

} // namespace ruvid::test
