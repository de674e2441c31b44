// A sound from outside: an effect or a music of the hot update. Each is decoded as the game does, with the
// mixer on a sound card that plays nowhere. The music's samples are made on the sound card's thread when it
// asks for them, out of the target's reach, so the target then seeks and reads as that thread does.

#include "platform/audio/Mixer.hpp"
#include "platform/audio/Mp3Decoder.hpp"
#include "platform/audio/Recording.hpp"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ruvid::platform;
    static const auto device = [] {
        setenv("SDL_AUDIODRIVER", "dummy", true);
        return std::make_shared<AudioDevice>();
    }();

    const ruvid::ByteView file(data, size);
    (void)Recording::decoded(device, file);
    if (const auto music = Recording::streamed(device, ruvid::Bytes(file.begin(), file.end())))
        (void)music->length();

    if (const auto decoder = Mp3Decoder::open(file)) {
        std::array<std::uint8_t, 4096> samples{};
        if (decoder->seek(decoder->length() / 2))
            while (decoder->read(samples) == samples.size()) {
            }
    }
    return 0;
}
