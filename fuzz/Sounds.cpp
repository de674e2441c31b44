// A sound from outside: an effect or a music of the hot update. Each is decoded as the game does, with the
// mixer on a sound card that plays nowhere. The music's samples are made on the sound card's thread when it
// asks for them, out of the target's reach, so the target mixes them as that thread does: from the middle of
// the track and then twice from its start, into what the card asks for at a time, which may be less than a
// frame of the track or more than is decoded at once.

#include "platform/audio/Mixer.hpp"
#include "platform/audio/Mp3Decoder.hpp"
#include "platform/audio/MusicStream.hpp"
#include "platform/audio/Recording.hpp"
#include "platform/audio/Sound.hpp"

#include <array>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ruvid::platform;
    using namespace std::chrono_literals;
    static const auto device = [] {
        setenv("SDL_AUDIODRIVER", "dummy", true);
        return std::make_shared<AudioDevice>();
    }();

    const ruvid::ByteView file(data, size);
    if (const auto effect = Recording::decoded(device, file); effect && effect->length() > 10min)
        __builtin_trap();
    if (const auto music = Recording::streamed(device, ruvid::Bytes(file.begin(), file.end())))
        (void)music->length();

    if (const auto decoder = Mp3Decoder::open(file)) {
        const std::int64_t length = decoder->length();
        const ruvid::Milliseconds middle = ruvid::Milliseconds(1s) * length / 2 / Sound::sampleRate;
        MusicStream stream(*decoder, {.start = middle, .loops = 2});
        constexpr std::array<std::size_t, 4> asked{4096, 4, 2204, 40 * 1024};
        std::array<std::uint8_t, 40 * 1024> card{};
        for (std::size_t turn = 0; !stream.isOver(); ++turn) {
            const std::int64_t before = stream.played();
            stream.mix(std::span(card).first(asked[turn % asked.size()]), MusicStream::fullVolume);
            // The count that the music's position follows goes only forward, and ends with the last play.
            if (stream.played() < before || stream.played() > 3 * length)
                __builtin_trap();
        }
    }
    return 0;
}
