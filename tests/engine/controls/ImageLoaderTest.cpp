/*
 * Follows a picture from its address through transfer, decoding by workers and the way to the GPU
 * up to its display. loadFrom() goes as far as the arrival of the bytes, and waitForAnswer() from
 * there to the loader's completed or failed signal, which the fixture counts. BusyDecoders keeps
 * the workers taken, so a test can look at the time between the two.
 */
#include "engine/controls/ImageLoader.hpp"

#include "engine/fixtures/StageTest.hpp"
#include "platform/fixtures/BusyDecoders.hpp"
#include "platform/fixtures/Pictures.hpp"
#include "platform/fixtures/TestServer.hpp"
#include "platform/graphics/ScreenPicture.hpp"

namespace ruvid::test {
namespace {

constexpr Color red = 0xFF0000;

class ImageLoaderTest : public StageTest {
protected:
    ImageLoaderTest() {
        m_loader.completed.connect([this] { ++m_completions; });
        m_loader.failed.connect([this] { ++m_failures; });
    }

    /// Loads the picture at `address` as far as its arrival.
    void loadFrom(const std::string& address) {
        // The frames let the loader take up its new source before the transfers are waited for.
        m_loader.setSource(address);
        frames();
        waitForTransfers();
    }

    void waitForAnswer() {
        // The workers run beside the simulated clock, so time moves on by 1 ms a try until a
        // signal has come. Both counts must be 0 beforehand, or an earlier answer ends the wait.
        waitUntil([this] {
            advance(1ms);
            return m_completions + m_failures > 0;
        });
    }

    engine::ImageLoader& m_loader = stage().add<engine::ImageLoader>();
    int m_completions = 0;
    int m_failures = 0;
};

TEST_F(ImageLoaderTest, APictureFromAnAddressShowsOnlyOnceItIsWholeOnTheGpuAndNoFrameDecodesIt) {
    (void)capture();
    // Optional, so that reset() can free the workers in the middle of the test.
    auto busy = std::make_optional<BusyDecoders>();
    loadFrom(writeScratch("red.png", asText(Bitmap(60, 40, Pixel::of(red)).encodePng())));
    // Frames go on drawing without it while the workers are taken: none of them decodes it itself.
    frames(3);
    EXPECT_FALSE(m_loader.texture());
    EXPECT_EQ(m_completions, 0);

    busy.reset();
    waitForAnswer();
    ASSERT_EQ(m_completions, 1);
    // The signal may come only after the upload, so the texture has to be on the GPU by now.
    EXPECT_TRUE(m_loader.texture()->page().isOnGpu());
    EXPECT_EQ(m_loader.texture()->size(), Size(60, 40));
    EXPECT_THAT(colorAt({30, 20}), isColor(red));
}

TEST_F(ImageLoaderTest, APictureReplacedOnItsWayToTheGpuIsNeverShown) {
    (void)capture();
    auto busy = std::make_optional<BusyDecoders>();
    // Larger and blue, so that both size and colour would give this picture away. The workers are
    // still taken when the second one replaces it.
    loadFrom(writeScratch("first.png", asText(Bitmap(60, 40, Pixel::of(0x0000FF)).encodePng())));
    loadFrom(writeScratch("second.png", asText(Bitmap(30, 20, Pixel::of(red)).encodePng())));
    busy.reset();
    waitForAnswer();
    // Further frames give the first picture time to turn up late.
    frames(3);
    EXPECT_EQ(m_completions, 1);
    EXPECT_EQ(m_loader.texture()->size(), Size(30, 20));
    EXPECT_THAT(colorAt({15, 10}), isColor(red));
}

TEST_F(ImageLoaderTest, AFileLongerThanAPictureFromOutsideMayBeFailsBeforeItHasCome) {
    constexpr std::size_t largest = platform::ScreenPicture::largestFile;
    // Noughts after its end, which its readers pass over.
    Bytes file = Bitmap(60, 40, Pixel::of(red)).encodePng();
    TestServer server;
    // Exactly the largest size allowed, which must still be taken.
    file.resize(largest);
    server.serve("/whole.png", {.body = std::string(asText(file))});
    // One byte over the limit. The body served above is a copy and keeps its length.
    file.push_back(0);
    // Only its length comes.
    server.serve("/longer.png", {.body = std::string(asText(file)), .stallsAfter = 1000});
    for (const auto& [path, isTaken] : {std::pair{"/whole.png", true}, {"/longer.png", false}}) {
        m_completions = m_failures = 0;
        loadFrom(server.url(path));
        waitForAnswer();
        EXPECT_EQ(m_completions, isTaken ? 1 : 0) << path;
        EXPECT_EQ(m_failures, isTaken ? 0 : 1) << path;
    }
}

TEST_F(ImageLoaderTest, WhatIsNoPictureOrLargerThanAPhonesScreenFailsAndADamagedOneShowsClear) {
    (void)capture();
    struct Case {
        std::string_view name;
        Bytes file;
        bool fails;
    };
    // Both cut pictures are damaged, but only the one of 1441 by 3200 fails, because of its size.
    // Damage alone still completes.
    const Case cases[] = {{"text.png", toBytes("no picture"), true},
                          {"large.png", pngCutShort(1441, 3200, 1), true},
                          {"short.png", pngCutShort(60, 40, 10), false}};
    for (const auto& [name, file, fails] : cases) {
        m_completions = m_failures = 0;
        loadFrom(writeScratch(name, asText(file)));
        waitForAnswer();
        EXPECT_EQ(m_failures, fails ? 1 : 0) << name;
        EXPECT_EQ(m_completions, fails ? 0 : 1) << name;
        // Black is the bare stage: a failed picture draws nothing, and the damaged one is clear at
        // this point.
        EXPECT_EQ(colorAt({5, 5}), 0x000000) << name;
    }
}

} // namespace
} // namespace ruvid::test
