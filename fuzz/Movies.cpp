// The house ad's video, from an address of the server list, as its stream plays it: a worker opens the file
// and decodes its sound and its pictures, while the game's thread takes the first picture and those due at a
// few times, five frames a second apart, and paints each into the player's picture. The target waits for the
// worker before each look, as a clock faster than decoding needs. What the game's thread does counts against
// the budget, but for the player's picture, which the player makes once for a video: the worker's work is
// its own, and bounded by the file.

#include "TimeBudget.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/graphics/Bitmap.hpp"
#include "platform/video/FFmpeg.hpp"
#include "platform/video/MovieDecoder.hpp"

#include <array>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace std::chrono_literals;
    using ruvid::Seconds;
    using ruvid::platform::MovieDecoder;
    using ruvid::platform::VideoError;

    // For each of the opening and the looks. In this build the opening takes under a millisecond; the looks
    // take 7 ms for the house ad, and 12 to 43 ms for 30 pictures a second of the largest size, 1440 by 3200.
    constexpr auto budget = 100ms;
    constexpr auto patience = 10s;
    constexpr Seconds betweenFrames = 0.2s;
    // Filling one takes long in this build, and most inputs are of one size.
    static ruvid::Bitmap picture;

    ruvid::Bytes file(data, data + size);
    try {
        std::optional<MovieDecoder> decoder;
        std::optional<MovieDecoder::Opening> opening;
        {
            const ruvid::fuzz::TimeBudget opens(budget);
            decoder.emplace(std::move(file));
            (void)MovieDecoder::waitUntilAllRest(patience);
            opening = decoder->open(betweenFrames);
        }
        if (!opening)
            return 0;
        const ruvid::Size shown = opening->size;
        if (picture.size() != shown)
            picture = ruvid::Bitmap(ruvid::toInt32(shown.width), ruvid::toInt32(shown.height));

        const ruvid::fuzz::TimeBudget plays(budget);
        decoder->paint(picture);
        for (const Seconds time : std::array<Seconds, 4>{0.04s, 0.25s, 1s, opening->length}) {
            (void)MovieDecoder::waitUntilAllRest(patience);
            if (decoder->advanceTo(time, time + betweenFrames))
                decoder->paint(picture);
            (void)decoder->isOverAt(time);
            (void)decoder->pictureAge(time);
        }
        decoder.reset();
    } catch (const VideoError&) {
    }
    return 0;
}
