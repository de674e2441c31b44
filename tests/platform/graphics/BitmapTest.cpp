#include "platform/graphics/Bitmap.hpp"

#include "platform/data/Zlib.hpp"
#include "platform/fixtures/Pictures.hpp"
#include "platform/fixtures/ProcessorTime.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>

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

/// 8 by 8 pixels of 0x336699.
Bytes sampleJpeg() {
    using namespace std::string_view_literals;
    return toBytes(
        "\xFF\xD8\xFF\xE0\x00\x10\x4A\x46\x49\x46\x00\x01\x02\x00\x00\x01\x00\x01\x00\x00\xFF\xDB\x00\x43"
        "\x00\x08\x04\x04\x04\x04\x04\x05\x05\x05\x05\x05\x05\x06\x06\x06\x06\x06\x06\x06\x06\x06\x06\x06"
        "\x06\x06\x07\x07\x07\x08\x08\x08\x07\x07\x07\x06\x06\x07\x07\x08\x08\x08\x08\x09\x09\x09\x08\x08"
        "\x08\x08\x09\x09\x0A\x0A\x0A\x0C\x0C\x0B\x0B\x0E\x0E\x0E\x11\x11\x14\xFF\xC4\x00\x4D\x00\x01\x01"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x06\x01\x01\x01\x01\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x05\x06\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x11\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\xFF\xC0\x00\x11\x08\x00\x08\x00\x08\x03\x01\x12\x00\x02\x12\x00\x03\x12\x00\xFF\xDA\x00\x0C\x03"
        "\x01\x00\x02\x11\x03\x11\x00\x3F\x00\x9B\x1A\x21\x04\x7F\xFF\xD9"sv);
}

/// How the samples of a PNG of one pixel are stored.
struct PngKind {
    std::uint8_t depth;
    std::uint8_t colorType;
    Bytes samples;
    std::uint8_t interlace = 0;
};

Bytes pngOf(const PngKind& kind) {
    Bytes row{0};
    std::ranges::copy(kind.samples, std::back_inserter(row));
    return pngOfChunks({{"IHDR", {0, 0, 0, 1, 0, 0, 0, 1, kind.depth, kind.colorType, 0, 0, kind.interlace}},
                        {"PLTE", {0x40, 0x40, 0x40}},
                        {"IDAT", platform::zlibCompress(row)},
                        {"IEND", {}}});
}

TEST(BitmapTest, DecodesEveryKindOfPngButNotOneThatLacksPixels) {
    const PngKind kinds[] = {{8, 0, {0x40}},       {16, 0, {0x40, 0x40}},      {1, 3, {0}},
                             {8, 4, {0x40, 0xFF}}, {8, 2, {0x40, 0x40, 0x40}}, {8, 0, {0x40}, 1}};
    for (const PngKind& kind : kinds)
        EXPECT_EQ(Bitmap::decode(pngOf(kind)).pixel(0, 0), Pixel::of(0x404040)) << &kind - kinds;
    EXPECT_THROW((void)Bitmap::decode(pngOf({8, 6, {0x40}})), platform::PictureError);
}

/// An RGBA PNG of `pixels`, whose rows come in the seven passes of interlacing, each pass a picture of the
/// pixels at its own steps, or in one.
Bytes rgbaPng(const Bitmap& pixels, bool interlaced) {
    struct Pass {
        int left, top, across, down;
    };
    constexpr std::array<Pass, 7> interlacing{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    const std::array<Pass, 1> whole{{{0, 0, 1, 1}}};
    Bytes rows;
    for (const Pass& pass : interlaced ? std::span<const Pass>(interlacing) : std::span<const Pass>(whole))
        for (int y = pass.top; y < pixels.height(); y += pass.down) {
            if (pass.left >= pixels.width())
                break;
            rows.push_back(0);
            for (int x = pass.left; x < pixels.width(); x += pass.across) {
                const Pixel pixel = pixels.pixel(x, y);
                rows.insert(rows.end(), {pixel.red, pixel.green, pixel.blue, pixel.alpha});
            }
        }
    const auto side = [](int length) { return Bytes{0, 0, 0, static_cast<std::uint8_t>(length)}; };
    Bytes header = side(pixels.width());
    std::ranges::copy(side(pixels.height()), std::back_inserter(header));
    header.insert(header.end(), {8, 6, 0, 0, static_cast<std::uint8_t>(interlaced)});
    return pngOfChunks({{"IHDR", header}, {"IDAT", platform::zlibCompress(rows)}, {"IEND", {}}});
}

TEST(BitmapTest, AnInterlacedPngDecodesAsTheSamePictureInOnePass) {
    Bitmap pixels(11, 9);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            pixels.row(y)[x] = {static_cast<std::uint8_t>(20 * x), static_cast<std::uint8_t>(25 * y), 0x80,
                                0xFF};
    for (const bool interlaced : {false, true}) {
        const Bitmap decoded = Bitmap::decode(rgbaPng(pixels, interlaced));
        EXPECT_TRUE(std::ranges::equal(decoded.pixels(), pixels.pixels())) << interlaced;
    }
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

/// Of one pixel, 0x102030 on a screen of one pixel; `before` comes ahead of its image.
std::string gifOf(std::string_view before = "", std::string_view version = "89a") {
    using namespace std::string_view_literals;
    std::string gif = "GIF";
    gif += version;
    gif += "\1\0\1\0\x80\0\0\x10\x20\x30\0\0\0"sv;
    gif += before;
    gif += ",\0\0\0\0\1\0\1\0\0\2\2\x44\1\0;"sv;
    return gif;
}

TEST(BitmapTest, DecodesGifsWithExtensionsAndFrames) {
    using namespace std::string_view_literals;
    const std::string gifs[] = {
        gifOf(),
        gifOf("", "87a"),
        gifOf("!\xF9\4\0\0\0\0\0!\xFE\3abc\0"sv),
        gifOf(",\0\0\0\0\1\0\1\0\x80\x10\x20\x30\0\0\0\2\2\x44\1\0"sv),
    };
    for (const std::string& gif : gifs)
        EXPECT_EQ(Bitmap::decode(asBytes(gif)).pixel(0, 0), Pixel::of(0x102030)) << &gif - gifs;
}

TEST(BitmapTest, DecodesTheFirstImageOfAGifAtItsOwnSizeInItsOwnColours) {
    using namespace std::string_view_literals;
    // On a screen of 3 by 7 with two colours, a graphic control makes the third colour transparent; then an
    // image of 1 by 5 at (1, 1) with a table of four colours, interlaced, codes its rows as 0, 4, 2, 1, 3.
    const Bytes gif = toBytes("GIF89a\3\0\7\0\x80\0\0\x10\x20\x30\x40\x50\x60!\xF9\4\1\0\0\2\0"
                              ",\1\0\1\0\1\0\5\0\xC1\x11\x11\x11\x22\x22\x22\x33\x33\x33\x44\x44\x44"
                              "\2\3\x44\x14\x53\0;"sv);
    EXPECT_EQ(Bitmap::measure(gif), Size(1, 5));
    const Bitmap bitmap = Bitmap::decode(gif);
    ASSERT_EQ(bitmap.size(), Size(1, 5));
    const Pixel column[] = {Pixel::of(0x111111), Pixel::of(0x222222), Pixel(), Pixel::of(0x444444),
                            Pixel::of(0x222222)};
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(bitmap.pixel(0, y), column[y]) << y;
}

TEST(BitmapTest, DecodesAGifWithoutItsTrailerButNotOneCutInsideABlock) {
    using namespace std::string_view_literals;
    const Bytes whole = toBytes(gifOf("!\xF9\4\1\0\0\1\0!\xFE\3abc\0"sv));
    const ByteView withoutTrailer = ByteView(whole).first(whole.size() - 1);
    EXPECT_EQ(Bitmap::measure(withoutTrailer), Size(1, 1));
    EXPECT_EQ(Bitmap::decode(withoutTrailer).pixels()[0], Bitmap::decode(whole).pixels()[0]);

    for (std::size_t length = 0; length < withoutTrailer.size(); ++length) {
        const ByteView cut = ByteView(whole).first(length);
        EXPECT_THROW((void)Bitmap::measure(cut), platform::PictureError) << length;
        EXPECT_THROW((void)Bitmap::decode(cut), platform::PictureError) << length;
    }
}

TEST(BitmapTest, DecodesAGifWhoseCodesPointPastTheirTableWithoutHarm) {
    using namespace std::string_view_literals;
    // 16 by 16 pixels of black, in a table of black and white. Two bytes of its codes swapped point one of
    // them past the entries that the table holds by then, which a decoder must not follow into its memory.
    Bytes gif = toBytes("GIF87a\x10\0\x10\0\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\x10\0\x10\0\0\2\x0E"
                        "\x84\x8F\xA9\xCB\xED\x0F\xA3\x9C\xB4\xDA\x8B\xB3\x3E\x05\0;"sv);
    ASSERT_EQ(gif.size(), 47U);
    EXPECT_THAT(Bitmap::decode(gif).pixels(), testing::Each(Pixel::of(0)));

    std::swap(gif[38], gif[39]);
    const Bitmap bitmap = Bitmap::decode(gif);
    EXPECT_EQ(bitmap.size(), Size(16, 16));
    EXPECT_THAT(bitmap.pixels(), testing::Each(testing::AnyOf(Pixel::of(0), Pixel::of(0xFFFFFF))));
}

/// 8 by 8 pixels as the first frame header says, and `width` by 8 as libjpeg reads it: a filler that ends no
/// segment, and then a comment, hide the second header from a walk of the segments by their lengths.
Bytes jpegWithDecoyFrame(std::uint16_t width) {
    using namespace std::string_view_literals;
    const Bytes sample = sampleJpeg();
    const std::string_view text = asText(sample);
    const std::size_t frameStart = text.find("\xFF\xC0"sv);
    const std::string_view frame = text.substr(frameStart, 19);
    std::string wide(frame);
    wide[7] = static_cast<char>(width >> 8);
    wide[8] = static_cast<char>(width);

    std::string jpeg("\xFF\xD8\xFF\x00\x00\x06\xFF\xFE\x00\x19"sv);
    jpeg += frame;
    jpeg += "\xFF\xFE\x00\x15"sv;
    jpeg += wide;
    jpeg += text.substr(20, frameStart - 20);
    jpeg += text.substr(frameStart + frame.size());
    return toBytes(jpeg);
}

TEST(BitmapTest, RefusesPicturesThatTheirDecoderWouldMakeLargerThanTheyClaim) {
    using namespace std::literals;
    // Each is 9000 pixels wide once decoded, beyond any picture of the game.
    const std::string wideImage = ",\0\0\0\0\x28\x23\2\0\0\2\2\x44\1\0"s;
    const Bytes wideGif = toBytes("GIF89a\1\0\1\0\x80\0\0\x10\x20\x30\0\0\0"s + wideImage + ";");
    const std::vector<std::pair<std::string_view, Bytes>> files{
        {"an image larger than its screen", wideGif},
        {"a PNG as a texture", asTexture(pngCutShort(9000, 1, 1))},
        {"an image after stray bytes", toBytes(gifOf("xyz"s + wideImage))},
        {"an image in the data of one whose codes are too wide",
         toBytes(gifOf(",\0\0\0\0\1\0\1\0\0\x0D\x0F"s + wideImage + '\0'))},
        {"a drawing behind the signature of a GIF",
         toBytes("GIF8xa\1\1\1\1<svg xmlns='http://www.w3.org/2000/svg' width='9000' height='2'/>"sv)},
        {"a JPEG whose frame header hides behind a decoy", jpegWithDecoyFrame(9000)},
    };
    for (const auto& [what, file] : files) {
        EXPECT_THROW((void)Bitmap::measure(file), platform::PictureError) << what;
        EXPECT_THROW((void)Bitmap::decode(file), platform::PictureError) << what;
    }
    EXPECT_EQ(Bitmap::decode(jpegWithDecoyFrame(8)).size(), Size(8, 8));
}

TEST(BitmapTest, RefusesWhatIsDamaged) {
    const Bytes whole = asTexture(samplePng());
    // A texture holds nothing but a PNG, as the media build writes it.
    std::vector<Bytes> files{asTexture(samplePng(), 2),        asTexture(sampleJpeg()),
                             asTexture(toBytes(gifOf())),      toBytes("<xml/>"),
                             toBytes("\xFF\xD8\xFF nonsense"), whole};
    files.back()[whole.size() - 20] ^= 1;
    for (std::size_t length = 0; length < whole.size(); ++length)
        files.emplace_back(whole.begin(), whole.begin() + length);

    for (const Bytes& file : files) {
        EXPECT_THROW((void)Bitmap::measure(file), platform::PictureError) << file.size();
        EXPECT_THROW((void)Bitmap::decode(file), platform::PictureError) << file.size();
    }
}

TEST(BitmapTest, DecodesAJpegUnlessItIsCutShortOrClaimsAHugeSize) {
    Bytes jpeg = sampleJpeg();
    EXPECT_EQ(Bitmap::measure(jpeg), Size(8, 8));
    const Pixel pixel = Bitmap::decode(jpeg).pixel(7, 7);
    EXPECT_NEAR(pixel.red, 0x33, 3);
    EXPECT_NEAR(pixel.blue, 0x99, 3);
    EXPECT_EQ(pixel.alpha, 0xFF);

    for (std::size_t length = 0; length < jpeg.size(); ++length)
        EXPECT_THROW((void)Bitmap::decode(ByteView(jpeg).first(length)), platform::PictureError) << length;

    const std::size_t widthOffset = asText(jpeg).find("\xFF\xC0") + 7;
    jpeg[widthOffset] = 0xF0;
    EXPECT_THROW((void)Bitmap::decode(jpeg), platform::PictureError);
}

/// A number of kB from the kernel's account of this process.
long statusOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stol(line.substr(field.size() + 1));
    ADD_FAILURE() << "no " << field;
    return 0;
}

/// How many MB the resident memory rises above where it stood while `work` runs.
template <typename Work>
long peakMegabytes(Work work) {
    std::ofstream("/proc/self/clear_refs") << "5"; // which starts the peak again from here
    const long before = statusOf("VmRSS");
    work();
    return (statusOf("VmHWM") - before) / 1024;
}

TEST(BitmapTest, StopsAJpegAtMoreScansThanEncodersWrite) {
    EXPECT_EQ(Bitmap::decode(progressiveJpeg({.side = 64, .acScans = 63})).size(), Size(64, 64));
    EXPECT_THROW((void)Bitmap::decode(progressiveJpeg({.side = 64, .acScans = 64})), platform::PictureError);
}

TEST(BitmapTest, StopsAJpegAtMoreBlocksThanTheLargestPictureOfTheGameDecodes) {
    // Each scan decodes every block of its colours, however few bytes it has: a scan of three colours of 4096
    // square 786,432 of them. 26 such scans come within what the largest picture costs, and 27 do not.
    EXPECT_EQ(Bitmap::decode(progressiveJpeg({.side = 4096, .colors = 3, .dcScans = 26})).size(),
              Size(4096, 4096));

    // Each is some hundreds of bytes, and would hold the game for seconds.
    const std::vector<std::pair<std::string_view, Bytes>> files{
        {"one scan too many", progressiveJpeg({.side = 4096, .colors = 3, .dcScans = 27})},
        {"arithmetic coding", progressiveJpeg({.side = 8192, .acScans = 40, .arithmetic = true})},
        {"a restart at every block", progressiveJpeg({.side = 8192, .acScans = 40, .restartInterval = 1})},
        {"a thousand scans, 11 KB", progressiveJpeg({.side = 8192, .acScans = 1100})},
    };
    const Microseconds held = threadTimeOf([&] {
        for (const auto& [what, file] : files)
            EXPECT_THAT([&] { (void)Bitmap::decode(file); },
                        testing::ThrowsMessage<platform::PictureError>(testing::HasSubstr("longer")))
                << what;
    });
    EXPECT_LT(held, std::chrono::seconds(8));
}

TEST(BitmapTest, RefusesAJpegThatWouldTakeMoreMemoryThanTheLargestPictureOfTheGame) {
    // 151 bytes, whose four colours of 8192 by 8192 would keep 512 MB of coefficients.
    const Bytes fourColors = progressiveJpeg({.side = 8192, .colors = 4});
    const long peak =
        peakMegabytes([&] { EXPECT_THROW((void)Bitmap::decode(fourColors), platform::PictureError); });
    EXPECT_LT(peak, 32);

    // Four colours at full resolution, as print work writes them, keep eight bytes a pixel, and three six.
    EXPECT_EQ(Bitmap::decode(progressiveJpeg({.side = 3000, .colors = 4})).size(), Size(3000, 3000));
    EXPECT_EQ(Bitmap::decode(progressiveJpeg({.side = 4096, .colors = 3})).size(), Size(4096, 4096));
}

TEST(BitmapTest, MeasuresJpegsAndGifsFromTheirHeadersAlone) {
    using namespace std::string_view_literals;
    // Each would be decoded to 8192 by 8192 pixels, 256 MB.
    const Bytes files[] = {
        progressiveJpeg({.side = 8192, .colors = 4}),
        toBytes("GIF89a\0\x20\0\x20\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\0\x20\0\x20\0\2\2\x44\1\0;"sv),
    };
    for (const Bytes& file : files) {
        const long peak = peakMegabytes([&] { EXPECT_EQ(Bitmap::measure(file), Size(8192, 8192)); });
        EXPECT_LT(peak, 8) << &file - files;
    }
}

} // namespace

} // namespace ruvid::test
