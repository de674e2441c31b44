// A sound from outside: an effect or a music of the hot update. Each is made ready as the game does, with the
// mixer on a sound card that plays nowhere: an effect decoded and a music's frames walked, which the game
// does beside its loop, bounded by an effect's ten minutes. What holds the game's thread is a music's start,
// which seeks in the track, at most its first hour, and the sound card's reads, for whose lock the game's
// thread waits whenever it plays a sound. The card's thread is out of the target's reach, so the target reads
// the music as that thread does, a few reads at a time: from the start, from the middle and from just before
// the end across into the next loop, in the short and long reads that a card asks for, which may be less than
// a frame of the track or more than is decoded at once.

#include "TimeBudget.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/audio/Mp3Decoder.hpp"
#include "platform/audio/MusicStream.hpp"
#include "platform/audio/Recording.hpp"
#include "platform/audio/Sound.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

using namespace std::chrono_literals;

/// What the card asks for from each place in turn, 0.15 s of sound: its usual read, less than a frame, and
/// more than the music decodes at once.
constexpr std::array<std::size_t, 4> asked{4096, 4, 2204, 20 * 1024};

/// How far before the end the last place is, so that its reads cross into the next loop.
constexpr ruvid::Milliseconds beforeTheEnd = 50ms;

/// For the three starts and their reads, five times the longest of the honest files. Measured in this build,
/// they take the game's click 13 to 15 ms, the mine's music 13 to 14 ms and an honest song of four minutes 13
/// to 19 ms; the small files of the corpus 2 to 7 ms, and 380 KB of free-format frames of Layer I, the
/// slowest to decode as an effect, 5 ms.
constexpr std::chrono::milliseconds budget{100};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ruvid::platform;
    static const auto device = [] {
        setenv("SDL_AUDIODRIVER", "dummy", true);
        return std::make_shared<AudioDevice>();
    }();

    const ruvid::ByteView file(data, size);
    if (const auto effect = Recording::decoded(device, file); effect && effect->length() > 10min)
        __builtin_trap();
    if (const auto music = Recording::streamed(device, ruvid::Bytes(file.begin(), file.end())))
        (void)music->length();

    const auto decoder = Mp3Decoder::open(file);
    if (!decoder)
        return 0;
    const std::int64_t length = decoder->length();
    const ruvid::Milliseconds track = ruvid::Milliseconds(1s) * length / Sound::sampleRate;
    std::array<std::uint8_t, std::ranges::max(asked)> card{};

    const ruvid::fuzz::TimeBudget held(budget);
    for (const ruvid::Milliseconds start : {0ms, track / 2, std::max(track - beforeTheEnd, 0ms)}) {
        MusicStream stream(*decoder, {.start = start, .loops = 1});
        for (std::size_t turn = 0; turn < asked.size() && !stream.isOver(); ++turn) {
            const std::int64_t before = stream.played();
            stream.mix(std::span(card).first(asked[turn]), MusicStream::fullVolume);
            // The count that the music's position follows goes only forward, and ends with the last play.
            if (stream.played() < before || stream.played() > 2 * length)
                __builtin_trap();
        }
    }
    return 0;
}
