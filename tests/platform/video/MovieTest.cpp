#include "platform/video/Movie.hpp"

#include "platform/files/Directories.hpp"
#include "platform/fixtures/DeviceTest.hpp"

#include <gmock/gmock.h>

namespace ruvid::test {

namespace {

using namespace std::chrono_literals;
using platform::Movie;

class MovieTest : public DeviceTest {
protected:
    /// Its 150 pictures last a thirtieth of a second each.
    [[nodiscard]] static Bytes houseAd() {
        return toBytes(contentOf(platform::Directories::instance().application / "media/ads/house.mp4"));
    }
};

TEST_F(MovieTest, TheHouseAdKeepsItsSpeedAtFewAdvancesASecond) {
    // Each look at the clock stands for the decoding of one of its pictures.
    clock().setTimePerLook(2ms);
    for (const double rate : {2.0, 5.0}) {
        Movie movie(houseAd());
        for (int step = 1; Seconds(step / rate) < movie.length(); ++step) {
            const Seconds time(step / rate);
            movie.advanceTo(time);
            EXPECT_LT(movie.pictureAge(time), Seconds(1.0 / 30)) << rate << " a second, at " << time;
        }
        const Seconds nextAfterTheEnd = movie.length() + Seconds(1 / rate);
        movie.advanceTo(nextAfterTheEnd);
        EXPECT_TRUE(movie.isOverAt(nextAfterTheEnd)) << rate;
    }
}

TEST_F(MovieTest, PicturesThatAllShowAtOnceHoldNoAdvanceLong) {
    // Each look at the clock stands for the decoding of a picture of 4096 square. One picture may be decoded
    // past the bound, and the test's own look takes as long.
    constexpr Microseconds perPicture = 10ms;
    clock().setTimePerLook(perPicture);
    Movie movie(houseAd());
    int advances = 0;
    for (Microseconds began = clock().monotonic(); movie.advanceTo(10s); began = clock().monotonic()) {
        EXPECT_LE(clock().monotonic() - began, Movie::longestAdvance + 2 * perPicture);
        ++advances;
    }
    EXPECT_GE(advances, 150 / 6);
    EXPECT_TRUE(movie.isOverAt(10s));
}

} // namespace

} // namespace ruvid::test
