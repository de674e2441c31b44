#include "ui/video/VideoPlayer.hpp"

#include "platform/device/Device.hpp"
#include "platform/fixtures/TestServer.hpp"
#include "ui/files/FileUtil.hpp"
#include "ui/fixtures/ResourceTest.hpp"
#include "ui/video/LoadingCicle.hpp"

#include <cstdlib>

namespace ruvid::test {
namespace {

const std::string houseAd = "media/ads/house.mp4";

class VideoPlayerTest : public ResourceTest {
protected:
    std::unique_ptr<ui::VideoPlayer> play(const std::string& address) {
        m_completions = 0;
        auto player = std::make_unique<ui::VideoPlayer>(display().nativeStage());
        player->play(address, [this] { ++m_completions; });
        return player;
    }

    int m_completions = 0;
};

TEST_F(VideoPlayerTest, PlaysPictureAndSoundRestsInTheBackgroundAndCompletesOnce) {
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", (scratch() / "output.raw").c_str(), true);
    const auto player = play(houseAd);
    advance(0.5s);
    const Bitmap early = capture();
    waitUntil(
        [&] { return contentOf(scratch() / "output.raw").find_first_not_of('\0') != std::string::npos; });

    platform::Device::instance().deactivate();
    advance(20s);
    platform::Device::instance().activate();
    advance(2s);
    screenshot("video");
    EXPECT_FALSE(std::ranges::equal(capture().pixels(), early.pixels()));
    EXPECT_EQ(m_completions, 0);

    advance(30s);
    EXPECT_EQ(m_completions, 1);
    player->clear();
    EXPECT_EQ(display().nativeStage().numChildren(), 0);
}

TEST_F(VideoPlayerTest, AVideoThatCannotBeShownCompletesOnce) {
    const std::string whole = contentOf(FileUtil::getFile(houseAd));
    std::string scribbled = whole;
    std::fill(scribbled.begin() + 100'000, scribbled.end() - 20'000, '\xFF');

    for (const std::string& address :
         {std::string("missing.mp4"), writeScratch("empty.mp4", ""), writeScratch("text.mp4", "no video"),
          writeScratch("cut.mp4", whole.substr(0, 100'000)), writeScratch("scribbled.mp4", scribbled)}) {
        const auto player = play(address);
        EXPECT_EQ(m_completions, 0);
        advance(30s);
        EXPECT_EQ(m_completions, 1) << address;
    }
}

TEST_F(VideoPlayerTest, AStalledDownloadLosesItsCircleAfterTwoSecondsAndCompletesAfterTen) {
    TestServer server;
    server.serve("/ad.mp4", {.hangs = true});
    const auto player = play(server.url("/ad.mp4"));
    advance(1.9s);
    EXPECT_EQ(centerOf(get<ui::LoadingCicle>()), Point(270, 480));
    advance(8s);
    EXPECT_EQ(find<ui::LoadingCicle>(), nullptr);
    EXPECT_EQ(m_completions, 0);
    advance(0.2s);
    EXPECT_EQ(m_completions, 1);
}

TEST_F(VideoPlayerTest, AClearedPlayerNeverCallsBack) {
    const auto player = play("missing.mp4");
    player->clear();
    EXPECT_EQ(display().nativeStage().numChildren(), 0);
    advance(3s);
    EXPECT_EQ(m_completions, 0);
}

TEST_F(VideoPlayerTest, AListenerToItsProgressMayDestroyThePlayer) {
    auto player = play(houseAd);
    player->progressed.connect([&] { player.reset(); });
    advance(1s);
    EXPECT_EQ(player, nullptr);
    EXPECT_EQ(display().nativeStage().numChildren(), 0);
}

} // namespace
} // namespace ruvid::test
