#include "platform/graphics/DecoderWorkers.hpp"

#include "platform/core/WorkerThread.hpp"

#include <gmock/gmock.h>

namespace ruvid::test {

namespace {

using platform::BandDecoder;
using platform::DecoderWorkers;

constexpr int rows = 32;

/// Its bands fill what may wait for the loop many times over, so that a worker stays on it until it is taken
/// or dropped.
std::shared_ptr<const Bytes> largeFile() {
    static const auto file = std::make_shared<const Bytes>(Bitmap(1024, 2048).encodePng());
    return file;
}

std::shared_ptr<const Bytes> smallFile() {
    static const auto file = std::make_shared<const Bytes>(Bitmap(8, 8, Pixel::of(0x336699)).encodePng());
    return file;
}

/// Leaves a worker waiting for more, which need not have woken when the next picture comes.
void decodeOneOnAWorker() {
    BandDecoder decoder(smallFile(), BandDecoder::wholePicture);
    while (!decoder.takeReady([](const Bitmap&, int) {}))
        std::this_thread::yield();
    auto& workers = DecoderWorkers::instance();
    while (workers.waiting() == 0 && workers.threads() > 0)
        std::this_thread::yield();
}

TEST(DecoderWorkersTest, ABurstGetsAWorkerForEachPictureUpToTheirCountColdOrJustAfterAnother) {
    auto& workers = DecoderWorkers::instance();
    for (const bool afterAnother : {false, true}) {
        workers.endAll();
        if (afterAnother)
            decodeOneOnAWorker();
        std::vector<std::unique_ptr<BandDecoder>> burst;
        for (int count = 0; count < DecoderWorkers::count() + 2; ++count)
            burst.push_back(std::make_unique<BandDecoder>(largeFile(), rows));
        EXPECT_EQ(workers.threads(), DecoderWorkers::count()) << afterAnother;

        // Every one of them is decoded, the last two once the first are done with.
        for (const auto& decoder : burst) {
            int taken = 0;
            decoder->takeAll([&](const Bitmap& band, int) { taken += band.height(); });
            EXPECT_EQ(taken, 2048);
        }
    }
}

TEST(DecoderWorkersTest, APictureWhoseThreadCannotBeMadeFailsAsADamagedOneDoes) {
    DecoderWorkers::instance().endAll();
    {
        const platform::RefusedThreads refused;
        for (const int bands : {rows, BandDecoder::wholePicture}) {
            BandDecoder decoder(smallFile(), bands);
            EXPECT_THAT([&] { decoder.takeAll([](const Bitmap&, int) {}); },
                        testing::ThrowsMessage<platform::PictureError>(testing::HasSubstr("\"decoder\"")))
                << bands;
            // One that polls hears it at once, rather than waiting for ever.
            EXPECT_THROW((void)BandDecoder(smallFile(), bands).takeReady([](const Bitmap&, int) {}),
                         platform::PictureError)
                << bands;
        }
    }
    EXPECT_EQ(BandDecoder(smallFile(), BandDecoder::wholePicture).takePicture().pixel(7, 7),
              Pixel::of(0x336699));
}

TEST(DecoderWorkersTest, WithAWorkerLeftAPictureWhoseOwnThreadIsRefusedWaitsForIt) {
    DecoderWorkers::instance().endAll();
    auto held = std::make_unique<BandDecoder>(largeFile(), rows);
    const platform::RefusedThreads refused;
    BandDecoder waiting(smallFile(), BandDecoder::wholePicture);
    held.reset();
    EXPECT_EQ(waiting.takePicture().size(), Size(8, 8));
}

} // namespace

} // namespace ruvid::test
