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

TEST_F(SoundTest, OnlyAnMp3IsDecoded) {
    // A whole WAV of a quarter second, and a file of no known kind, which the mixer would take for a module.
    Bytes wav;
    const auto append = [&](std::string_view text) { wav.insert(wav.end(), text.begin(), text.end()); };
    const auto appendLittleEndian = [&](std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte)
            wav.push_back(static_cast<std::uint8_t>(value >> 8 * byte));
    };
    constexpr std::uint32_t samples = Sound::sampleRate / 4 * 4;
    append("RIFF");
    appendLittleEndian(36 + samples, 4);
    append("WAVEfmt ");
    for (const auto& [value, size] : {std::pair{16u, 4},
                                      {1u, 2},
                                      {2u, 2},
                                      {std::uint32_t{Sound::sampleRate}, 4},
                                      {std::uint32_t{Sound::sampleRate} * 4, 4},
                                      {4u, 2},
                                      {16u, 2}})
        appendLittleEndian(value, size);
    append("data");
    appendLittleEndian(samples, 4);
    wav.resize(wav.size() + samples, 0x40);

    int problems = 0;
    platform::Diagnostics::instance().problemReported.connect([&] { ++problems; });
    for (const Bytes& file : {wav, Bytes(5000, 'x')})
        EXPECT_FALSE(Sound::decode(file, Sound::Kind::Effect)->play()->isPlaying());
    EXPECT_EQ(problems, 2);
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
