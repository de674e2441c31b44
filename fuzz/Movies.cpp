// The house ad's video, from an address of the server list, as its stream plays it: a worker opens the file
// and decodes its sound and its pictures, while the game's thread takes the first picture and those due at a
// few times, five frames a second apart, and paints each into a picture of the player. The target waits for
// the worker before each look, as a clock faster than decoding needs. Only the game's thread's work counts
// against the budget: the worker's is its own, and bounded by the file.

#include "TimeBudget.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/graphics/Bitmap.hpp"
#include "platform/video/FFmpeg.hpp"
#include "platform/video/MovieDecoder.hpp"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace std::chrono_literals;
    using ruvid::Seconds;
    using ruvid::platform::MovieDecoder;
    using ruvid::platform::VideoError;

    // In this build the house ad's looks take 9 ms, and those of a video of the largest size, 1440 by 3200,
    // 40 ms.
    const ruvid::fuzz::TimeBudget budget(100ms);
    constexpr auto patience = 10s;
    constexpr Seconds betweenFrames = 0.2s;
    try {
        MovieDecoder decoder(ruvid::Bytes(data, data + size));
        (void)MovieDecoder::waitUntilAllRest(patience);
        const auto opening = decoder.open(betweenFrames);
        if (!opening)
            return 0;
        ruvid::Bitmap picture(ruvid::toInt32(opening->size.width), ruvid::toInt32(opening->size.height));
        decoder.paint(picture);
        for (const Seconds time : std::array<Seconds, 4>{0.04s, 0.25s, 1s, opening->length}) {
            (void)MovieDecoder::waitUntilAllRest(patience);
            if (decoder.advanceTo(time, time + betweenFrames))
                decoder.paint(picture);
            (void)decoder.isOverAt(time);
            (void)decoder.pictureAge(time);
        }
    } catch (const VideoError&) {
    }
    return 0;
}
