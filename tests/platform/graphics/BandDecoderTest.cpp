/*
 * Checks that pictures decoded by worker threads arrive complete and from the top down, in bands
 * of 32 rows or as one. Stitched puts the bands back together, so the result can be compared with
 * the source pixel by pixel. Other tests hold up the workers on purpose, by starting large
 * pictures that nobody takes, or cut a file short to see where the failure surfaces.
 */
#include "platform/graphics/BandDecoder.hpp"

#include "platform/fixtures/Pictures.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace ruvid::test {

namespace {

using platform::BandDecoder;

constexpr int rows = 32;

/// Each row of its own shade, so that a band in the wrong place shows.
Bitmap stripes(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        std::ranges::fill(bitmap.row(y), Pixel::of(static_cast<Color>(y * 0x010203 + 0x102030)));
    return bitmap;
}

std::shared_ptr<const Bytes> fileOf(const Bitmap& bitmap) {
    // Shared and constant, so that the decoder can keep the file after the caller has let go of
    // it.
    return std::make_shared<const Bytes>(bitmap.encodePng());
}

/// Puts the bands together where they say they belong, and checks that they come from the top down.
struct Stitched {
    Stitched(int width, int height) : picture(width, height) {}

    auto taker() {
        // The closure points back to this object, which therefore has to outlive the decoder's use
        // of it.
        return [this](const Bitmap& band, int top) {
            // Each band must begin where the last one ended, so gaps, overlaps and repeats all
            // fail.
            EXPECT_EQ(top, nextTop);
            nextTop = top + band.height();
            for (int y = 0; y < band.height(); ++y)
                std::ranges::copy(band.row(y), picture.row(top + y).begin());
        };
    }

    Bitmap picture;
    int nextTop = 0;
};

bool operator==(const Bitmap& a, const Bitmap& b) {
    // The sizes are compared too, since 2 by 3 and 3 by 2 pictures can hold the same run of
    // pixels.
    return a.size() == b.size() && std::ranges::equal(a.pixels(), b.pixels());
}

TEST(BandDecoderTest, APictureArrivesWholeAndInOrderWhetherTakenAsItComesOrAtOnce) {
    // Several times what may wait for the loop, so that the worker has to pause.
    const Bitmap picture = stripes(1024, 1000);
    for (const bool atOnce : {false, true}) {
        BandDecoder decoder(fileOf(picture), rows);
        Stitched stitched(picture.width(), picture.height());
        if (atOnce)
            decoder.takeAll(stitched.taker());
        else
            while (!decoder.takeReady(stitched.taker()))
                std::this_thread::yield();
        EXPECT_EQ(stitched.nextTop, picture.height());
        EXPECT_TRUE(stitched.picture == picture) << atOnce;
        // A finished decoder keeps answering true and hands out nothing more; a repeated band
        // would start at 0 and fail the taker's check.
        EXPECT_TRUE(decoder.takeReady(stitched.taker()));
    }
}

TEST(BandDecoderTest, AFailureComesAfterTheBandsBeforeItAndSaysWhatDecodingSays) {
    const auto file = std::make_shared<const Bytes>(pngCutShort(64, 200, 100));
    std::string expected;
    // Decoding the same file directly supplies the message that the banded way has to repeat.
    try {
        (void)Bitmap::decode(*file);
    } catch (const platform::PictureError& error) {
        expected = error.what();
    }
    ASSERT_FALSE(expected.empty());

    BandDecoder decoder(file, rows);
    Stitched stitched(64, 200);
    try {
        decoder.takeAll(stitched.taker());
        ADD_FAILURE() << "no failure";
    } catch (const platform::PictureError& error) {
        EXPECT_EQ(error.what(), expected);
    }
    // Three whole bands of 32 rows came through; the failure lies in the fourth, which would cover
    // rows 96 to 127.
    EXPECT_EQ(stitched.nextTop, 96);
    EXPECT_EQ(stitched.picture.pixel(5, 95), Pixel::of(0x404040));
}

TEST(BandDecoderTest, APictureAwaitedBehindStalledOrAbandonedOnesStillComes) {
    // Every worker is held by a page that nobody takes, and others wait behind them or are dropped.
    const Bitmap large = stripes(1024, 2048);
    std::vector<std::unique_ptr<BandDecoder>> stalled;
    for (int count = 0; count < BandDecoder::workers() + 3; ++count)
        stalled.push_back(std::make_unique<BandDecoder>(fileOf(large), rows));
    // Drops the last two and keeps one more than there are workers, so a live decoder is still
    // queued ahead of the awaited one.
    stalled.resize(BandDecoder::workers() + 1);

    const Bitmap picture = stripes(100, 300);
    BandDecoder awaited(fileOf(picture), rows);
    Stitched stitched(picture.width(), picture.height());
    // Nobody takes from the stalled decoders until this returns, so it must not depend on one of
    // them finishing first.
    awaited.takeAll(stitched.taker());
    EXPECT_TRUE(stitched.picture == picture);

    for (const auto& decoder : stalled) {
        int taken = 0;
        // Being overtaken costs the stalled decoders nothing: each still delivers all 2048 rows.
        decoder->takeAll([&](const Bitmap& band, int) { taken += band.height(); });
        EXPECT_EQ(taken, large.height());
    }
}

TEST(BandDecoderTest, AWholePictureComesAsOneFromAWorkerOrFromTheWaiterAndFailsAsDecodingDoes) {
    const Bitmap picture = stripes(300, 200);
    EXPECT_TRUE(BandDecoder(fileOf(picture), BandDecoder::wholePicture).takePicture() == picture);

    // With every worker held, the one who waits decodes it.
    std::vector<std::unique_ptr<BandDecoder>> stalled;
    for (int count = 0; count < BandDecoder::workers() + 1; ++count)
        stalled.push_back(std::make_unique<BandDecoder>(fileOf(stripes(1024, 2048)), rows));
    EXPECT_TRUE(BandDecoder(fileOf(picture), BandDecoder::wholePicture).takePicture() == picture);
    // Destroying decoders in mid-picture has to release their workers.
    stalled.clear();

    BandDecoder damaged(std::make_shared<const Bytes>(pngCutShort(64, 200, 100)), BandDecoder::wholePicture);
    // The cut that still let three bands through above gives no partial picture here.
    EXPECT_THROW((void)damaged.takePicture(), platform::PictureError);
}

} // namespace

} // namespace ruvid::test
