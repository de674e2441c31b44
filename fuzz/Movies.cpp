// The house ad's video, from an address of the server list, as its stream plays it: the file is opened, its
// sound decoded whole, and its pictures shown at a few times and painted into a small picture of the player.

#include "platform/graphics/Bitmap.hpp"
#include "platform/video/Movie.hpp"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace std::chrono_literals;
    using ruvid::platform::Movie;
    using ruvid::platform::VideoError;
    try {
        Movie movie(ruvid::Bytes(data, data + size));
        (void)movie.decodeSound();
        ruvid::Bitmap picture(16, 9);
        movie.paint(picture);
        for (const ruvid::Seconds time : std::array<ruvid::Seconds, 4>{0.04s, 0.25s, 1s, movie.length()}) {
            if (movie.advanceTo(time))
                movie.paint(picture);
            (void)movie.isOverAt(time);
            (void)movie.pictureAge(time);
        }
    } catch (const VideoError&) {
    }
    return 0;
}
