#include "platform/audio/Sound.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/fixtures/DeviceTest.hpp"

#include <cstdlib>

namespace ruvid::test {
namespace {

using platform::Sound;

const std::string click = "media/en_US/sound/sound_click.mp3";
const std::string music = "media/en_US/sound/music_background.mp3";

class SoundTest : public DeviceTest {
protected:
    /// Whether anything but silence has reached the sound card that `recordOutput` put in.
    [[nodiscard]] bool heard() const { return output().find_first_not_of('\0') != std::string::npos; }

    [[nodiscard]] std::string output() const { return contentOf(scratch() / "output.raw"); }

    void recordOutput() const {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", (scratch() / "output.raw").c_str(), true);
    }
};

TEST_F(SoundTest, BothKindsReachTheSoundCardEvenWhenPlayedWhileLoading) {
    recordOutput();
    for (const auto& [address, kind] : {std::pair{click, Sound::Kind::Effect}, {music, Sound::Kind::Music}}) {
        Sound::load(address, kind)->play();
        waitUntil([&] { return heard(); });
        restartProcess();
        std::filesystem::remove(scratch() / "output.raw");
    }
}

TEST_F(SoundTest, NothingIsHeardOfAStoppedOrSilencedChannel) {
    recordOutput();
    const auto sound = Sound::load(music, Sound::Kind::Music);
    sound->play({.volume = 0});
    Sound::load(click, Sound::Kind::Effect)->play()->stop();
    waitUntil([&] { return output().size() > 40'000; });
    EXPECT_FALSE(heard());
}

TEST_F(SoundTest, AChannelFollowsTheClockThroughItsLoops) {
    const auto second = Sound::fromSamples(Bytes(Sound::sampleRate * 4));
    const auto channel = second->play({.start = 250ms, .loops = 1});
    advance(1s);
    EXPECT_EQ(channel->position(), 250ms);
    EXPECT_TRUE(channel->isPlaying());
    advance(0.75s);
    EXPECT_FALSE(channel->isPlaying());
}

TEST_F(SoundTest, DamagedFilesAreSilentAndReported) {
    int problems = 0;
    platform::Diagnostics::instance().problemReported.connect([&] { ++problems; });
    for (const Sound::Kind kind : {Sound::Kind::Effect, Sound::Kind::Music})
        for (const Bytes& file : {Bytes(), Bytes(5000, 'x')})
            EXPECT_FALSE(Sound::decode(file, kind)->play()->isPlaying());
    EXPECT_EQ(problems, 4);
}

TEST_F(SoundTest, WithoutASoundCardTheGameIsSilent) {
    setenv("SDL_AUDIODRIVER", "none", true);
    platform::Diagnostics::instance().problemReported.connect([] { ADD_FAILURE(); });
    const auto channel = Sound::load(music, Sound::Kind::Music)->play();
    waitForTransfers();
    EXPECT_FALSE(channel->isPlaying());
}

} // namespace
} // namespace ruvid::test
