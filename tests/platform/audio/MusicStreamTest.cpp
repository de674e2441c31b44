#include "platform/audio/MusicStream.hpp"

#include "platform/audio/Mp3Decoder.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/files/Directories.hpp"
#include "platform/fixtures/DeviceTest.hpp"
#include "platform/fixtures/ProcessorTime.hpp"
#include "platform/fixtures/SilentMp3.hpp"

#include <optional>

namespace ruvid::test {
namespace {

using platform::Mp3Decoder;
using platform::MusicStream;
using platform::Sound;

/// The longest that a thread of the game may be held at a time.
constexpr Microseconds mostHeld = 50ms * buildSlowdown;

/// What the sound card asks for at a time, in samples of each side.
constexpr std::int64_t cardRead = 4096;

/// The samples that the card is given by `stream` until it has `samples` of each side, read as the card
/// reads.
Bytes heard(MusicStream& stream, std::int64_t samples) {
    Bytes output(static_cast<std::size_t>(samples * Sound::bytesPerFrame), 0);
    for (std::size_t at = 0; at < output.size(); at += cardRead * Sound::bytesPerFrame)
        stream.mix(std::span(output).subspan(at).first(
                       std::min<std::size_t>(cardRead * Sound::bytesPerFrame, output.size() - at)),
                   MusicStream::fullVolume);
    return output;
}

using MusicStreamTest = DeviceTest;

TEST_F(MusicStreamTest, NoMusicHoldsAThreadLongWhereverItStartsOrLoops) {
    // Forty megabytes of the slowest frames claim 18 hours. The game's thread makes the stream as the music
    // starts, and the card's thread mixes it, under the lock that the game's thread takes for any sound.
    const Bytes file = silentMp3(MpegFrame::FreeFormatLayer1, 40'000'000);
    const auto decoder = Mp3Decoder::open(file);
    ASSERT_TRUE(decoder);
    const std::int64_t hour = std::int64_t{3600} * Sound::sampleRate;
    EXPECT_EQ(decoder->length(), hour);

    const Milliseconds track = Milliseconds(1s) * decoder->length() / Sound::sampleRate;
    for (const Milliseconds start : {0ms, track / 2, track - 50ms}) {
        SCOPED_TRACE(start.count());
        std::optional<MusicStream> stream;
        EXPECT_LT(
            threadTimeOf([&] { stream.emplace(*decoder, platform::Playback{.start = start, .loops = 1}); }),
            mostHeld);
        const std::int64_t from = start * Sound::sampleRate / 1s;
        EXPECT_EQ(stream->played(), from);
        // The last read goes past the end, and the track starts again there, not a sample early or late.
        EXPECT_LT(threadTimeOf([&] { (void)heard(*stream, cardRead); }), mostHeld);
        EXPECT_EQ(stream->played(), from + cardRead);
    }
}

TEST_F(MusicStreamTest, AnHonestMusicLoopsAndGoesOnToTheSample) {
    const Bytes file = toBytes(
        contentOf(platform::Directories::instance().application / "media/en_US/sound/music_background.mp3"));
    const auto decoder = Mp3Decoder::open(file);
    ASSERT_TRUE(decoder);
    const std::int64_t length = decoder->length();
    Bytes track(static_cast<std::size_t>(length * Sound::bytesPerFrame) + 4096, 0);
    track.resize(decoder->read(track));
    ASSERT_EQ(std::ssize(track), length * Sound::bytesPerFrame);

    // From the start, and from where a stopped play left it, each loop is the whole track again.
    for (const std::int64_t from : {std::int64_t{0}, std::int64_t{30} * Sound::sampleRate}) {
        SCOPED_TRACE(from);
        MusicStream stream(*decoder, {.start = Milliseconds(1s) * from / Sound::sampleRate, .loops = 1});
        const Bytes output = heard(stream, 2 * length - from);
        EXPECT_TRUE(stream.isOver());
        Bytes expected(track.begin() + from * Sound::bytesPerFrame, track.end());
        expected.insert(expected.end(), track.begin(), track.end());
        EXPECT_TRUE(output == expected);
    }
}

} // namespace
} // namespace ruvid::test
