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

TEST_F(MovieTest, PicturesComeAFewAtEachAdvanceHoweverManyAreDue) {
    Movie movie(houseAd());
    int advances = 0;
    while (movie.advanceTo(10s))
        ++advances;
    EXPECT_GE(advances, 150 / 4);
    EXPECT_TRUE(movie.isOverAt(10s));
}

} // namespace

} // namespace ruvid::test
