#include "ui/video/VideoPlayer.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/core/WorkerThread.hpp"
#include "platform/device/Device.hpp"
#include "platform/fixtures/TestServer.hpp"
#include "platform/video/VideoStream.hpp"
#include "ui/files/FileUtil.hpp"
#include "ui/fixtures/ResourceTest.hpp"
#include "ui/sound/SoundModelLocator.hpp"
#include "ui/video/LoadingCicle.hpp"

#include <cstdlib>

namespace ruvid::test {
namespace {

const std::string houseAd = "media/ads/house.mp4";

/// Of the sound card's output: a second, and what the mixer has taken before a change reaches it.
constexpr std::size_t secondOfOutput = 44100 * 4;
constexpr std::size_t mixedAhead = 2 * 4096;

class VideoPlayerTest : public ResourceTest {
protected:
    std::unique_ptr<ui::VideoPlayer> play(const std::string& address) {
        m_completions = 0;
        auto player = std::make_unique<ui::VideoPlayer>(display().nativeStage());
        player->play(address, [this] { ++m_completions; });
        return player;
    }

    void recordOutput() const {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", (scratch() / "output.raw").c_str(), true);
    }

    [[nodiscard]] std::string output() const { return contentOf(scratch() / "output.raw"); }

    /// Whether anything but silence has reached the sound card since `from` bytes of its output.
    [[nodiscard]] bool heardSince(std::size_t from = 0) const {
        const std::size_t last = output().find_last_not_of('\0');
        return last != std::string::npos && last >= from;
    }

    /// Waits until the sound card has taken half a second more.
    void listen() const {
        const std::size_t from = output().size();
        waitUntil([&] { return output().size() > from + secondOfOutput / 2; });
    }

    int m_completions = 0;
};

TEST_F(VideoPlayerTest, PlaysPictureAndSoundRestsInTheBackgroundAndCompletesOnce) {
    recordOutput();
    const auto player = play(houseAd);
    advance(0.5s);
    const Bitmap early = capture();
    waitUntil([&] { return heardSince(); });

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

TEST_F(VideoPlayerTest, RestsWhileTheWindowIsHiddenAndGoesOnWhereItWas) {
    recordOutput();
    const auto player = play(houseAd);
    Seconds left{};
    player->progressed.connect([&](Seconds now) { left = now; });
    advance(1s);
    waitUntil([&] { return heardSince(); });

    setWindowShown(false);
    const Seconds leftWhenHidden = left;
    const std::size_t hiddenAt = output().size();
    advance(20s);
    listen();
    EXPECT_FALSE(heardSince(hiddenAt + mixedAhead));
    EXPECT_EQ(left, leftWhenHidden);

    // Whichever ends last, the background or the hidden window, brings it back.
    platform::Device::instance().deactivate();
    platform::Device::instance().activate();
    advance(1s);
    EXPECT_EQ(left, leftWhenHidden);
    EXPECT_EQ(m_completions, 0);

    setWindowShown(true);
    const std::size_t shownAt = output().size();
    advance(1s);
    EXPECT_NEAR(left.count(), (leftWhenHidden - 1s).count(), 0.05);
    waitUntil([&] { return heardSince(shownAt); });
    advance(5s);
    EXPECT_EQ(m_completions, 1);
}

TEST_F(VideoPlayerTest, ItsSoundIsHeardWhileTheEffectsAre) {
    recordOutput();
    auto& sound = ui::SoundModelLocator::instance();
    sound.setMusicOn(false);
    sound.setSoundOn(false);
    const auto player = play(houseAd);
    advance(0.5s);
    listen();
    EXPECT_FALSE(heardSince()) << "with both switches off";

    sound.setSoundOn(true);
    waitUntil([&] { return heardSince(); });

    sound.activeSoundAndMusic(false);
    const std::size_t mutedAt = output().size();
    listen();
    EXPECT_FALSE(heardSince(mutedAt + mixedAhead)) << "with every effect muted";
}

TEST_F(VideoPlayerTest, AVideoThatCannotBeShownCompletesOnce) {
    const std::string whole = contentOf(FileUtil::getFile(houseAd));
    std::string scribbled = whole;
    std::fill(scribbled.begin() + 100'000, scribbled.end() - 20'000, '\xFF');
    const std::string samples = RUVID_SOURCE_DIR "/fuzz/corpus/movies/";

    for (const std::string& address :
         {std::string("missing.mp4"), writeScratch("empty.mp4", ""), writeScratch("text.mp4", "no video"),
          writeScratch("cut.mp4", whole.substr(0, 100'000)), writeScratch("scribbled.mp4", scribbled),
          samples + "jpeg2000.mp4", samples + "h264-more-pixels-than-a-phone.mp4"}) {
        const auto player = play(address);
        EXPECT_EQ(m_completions, 0);
        advance(30s);
        EXPECT_EQ(m_completions, 1) << address;
    }

    // Refused before it is opened, where the house ad in it would play for 5 s.
    const auto player =
        play(writeScratch("large.mp4", whole + std::string(platform::VideoStream::largestFile, '\0')));
    advance(0.5s);
    EXPECT_EQ(m_completions, 1);
}

TEST_F(VideoPlayerTest, AVideoThatCannotBeShownLeavesItsLineWithoutTheConsoleAsOneWithoutItsThreadDoes) {
    std::vector<std::string> traces;
    platform::Diagnostics::instance().traced.connect(
        [&](std::string_view line) { traces.emplace_back(line); });
    const std::string damaged = writeScratch("text.mp4", "no video");
    for (const bool refused : {false, true}) {
        const std::string address = refused ? houseAd : damaged;
        const auto refusal = refused ? std::make_optional<platform::RefusedThreads>() : std::nullopt;
        const auto player = play(address);
        advance(30s);
        EXPECT_EQ(m_completions, 1) << address;
        EXPECT_EQ(display().nativeStage().numChildren(), 0) << address;
        EXPECT_EQ(std::ranges::count_if(traces,
                                        [&](const std::string& line) {
                                            return line.starts_with("Cannot play " + address + ": ");
                                        }),
                  1)
            << address;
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
    // The second is cleared while its file is being opened.
    for (const std::string& address : {std::string("missing.mp4"), houseAd}) {
        const auto player = play(address);
        if (address == houseAd)
            loop().turn();
        player->clear();
        EXPECT_EQ(display().nativeStage().numChildren(), 0);
        advance(3s);
        EXPECT_EQ(m_completions, 0) << address;
    }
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
