/*
 * Tests a decoder whose worker prepares pictures ahead of the thread that shows them. A decoder
 * takes the bytes of a file, gives its length, size and sound through open, and then moves on by
 * advanceTo, which gets the present time and that of the next look. Most looks first wait until
 * all workers rest, which keeps the results independent of the machine's speed. Files that may not
 * be played show themselves by an exception from open.
 */
#include "platform/video/MovieDecoder.hpp"

#include "platform/audio/Sound.hpp"
#include "platform/files/Directories.hpp"
#include "platform/fixtures/DeviceTest.hpp"
#include "platform/video/FFmpeg.hpp"
#include "platform/video/Movie.hpp"

#include <gmock/gmock.h>

namespace ruvid::test {

namespace {

using namespace std::chrono_literals;
using platform::MovieDecoder;
using testing::HasSubstr;

constexpr auto patience = 20s;

class MovieDecoderTest : public DeviceTest {
protected:
    /// Its 150 pictures last a thirtieth of a second each.
    [[nodiscard]] static Bytes houseAd() {
        return toBytes(contentOf(platform::Directories::instance().application / "media/ads/house.mp4"));
    }

    /// Small files of the fuzzer's corpus, each of one shape.
    [[nodiscard]] static Bytes sample(std::string_view name) {
        return toBytes(contentOf(std::filesystem::path(RUVID_SOURCE_DIR "/fuzz/corpus/movies") / name));
    }

    /// What the game's thread sees once the worker has caught up, as it has on a fast device.
    static MovieDecoder::Opening openWhenRested(MovieDecoder& decoder, Seconds nextLook = {}) {
        // ASSERT_TRUE cannot stand here, because it returns without a value and this method has to
        // return an Opening.
        EXPECT_TRUE(MovieDecoder::waitUntilAllRest(patience));
        // A refused file leaves this method as the VideoError that open throws. An empty result
        // after the rest is a different failure and gets its own exception.
        auto opening = decoder.open(nextLook);
        if (!opening)
            throw std::logic_error("A decoder at rest has no opening");
        return std::move(*opening);
    }
};

TEST_F(MovieDecoderTest, EachPictureOfTheHouseAdIsShownWhenDueAtAnyFrameRate) {
    // With 30 pictures a second, a rate of 60 looks at each picture twice, 5 moves on by 6
    // pictures a look and 2 by 15.
    for (const double rate : {60.0, 5.0, 2.0}) {
        MovieDecoder decoder(houseAd());
        const Seconds length = openWhenRested(decoder, Seconds(1 / rate)).length;
        int changes = 0;
        for (int step = 1; Seconds(step / rate) < length; ++step) {
            const Seconds time(step / rate);
            ASSERT_TRUE(MovieDecoder::waitUntilAllRest(patience));
            // The second time tells the worker what to prepare. At 5 a second, step 1 shows 0.2 s
            // and announces 0.4 s.
            changes += decoder.advanceTo(time, Seconds((step + 1) / rate)) ? 1 : 0;
            // A picture lasts a thirtieth of a second, so a greater age would mean that a later
            // one was already due.
            EXPECT_LT(decoder.pictureAge(time), Seconds(1.0 / 30)) << rate << " a second, at " << time;
        }
        if (rate > 30) {
            // The first of the 150 pictures is there from the opening and is no change. Slower
            // rates skip pictures, so the count holds only here.
            EXPECT_EQ(changes, 149) << "Every picture after the first is shown";
        }
        ASSERT_TRUE(MovieDecoder::waitUntilAllRest(patience));
        const Seconds afterTheEnd = length + Seconds(1 / rate);
        decoder.advanceTo(afterTheEnd, afterTheEnd);
        EXPECT_TRUE(decoder.isOverAt(afterTheEnd)) << rate;
    }
}

TEST_F(MovieDecoderTest, OnlyWhatAnAdIsMadeOfIsPlayed) {
    // The last two sizes exceed the largest ones played below by 16 pixels on one side: 1456
    // against 1440, and 3216 against 3200. The final one has few pixels in all, so its side alone
    // must be enough to refuse it.
    const std::pair<const char*, const char*> refused[]{
        {"mpeg4.mp4", "pictures are in mpeg4"},
        {"jpeg2000.mp4", "pictures are in jpeg2000"},
        {"mp3-sound.mp4", "sound are in mp3"},
        {"h264-10-bit.mp4", "in yuv420p10le"},
        {"h264-4-4-4.mp4", "in yuv444p"},
        {"h264-more-pixels-than-a-phone.mp4", "1456 by 3200"},
        {"h264-wider-than-a-phone.mp4", "3216 by 16"},
    };
    for (const auto& [name, reason] : refused) {
        MovieDecoder decoder(sample(name));
        try {
            (void)openWhenRested(decoder);
            ADD_FAILURE() << name << " is played";
        } catch (const platform::VideoError& error) {
            EXPECT_THAT(error.what(), HasSubstr(reason)) << name;
        }
    }

    const std::pair<const char*, Size> played[]{
        {"h264-aac.mp4", {16, 16}},
        {"silent.mp4", {16, 16}},
        {"h264-full-range.mp4", {16, 16}},
        {"h264-largest.mp4", {1440, 3200}},
        {"h264-largest-across.mp4", {3200, 1440}},
    };
    for (const auto& [name, size] : played) {
        MovieDecoder decoder(sample(name));
        EXPECT_EQ(openWhenRested(decoder).size, size) << name;
    }
}

TEST_F(MovieDecoderTest, TheSoundIsCutOffAtItsLongest) {
    MovieDecoder decoder(sample("long-sound.mp4"));
    const MovieDecoder::Opening opening = openWhenRested(decoder);
    // The movie itself has to outlast the limit, or the next check would not prove a cut. Its
    // length is not shortened with the sound.
    EXPECT_GT(opening.length, platform::Movie::longestSound);
    // Dividing by 1s turns the duration into a plain number of seconds. Times frames per second
    // and bytes per frame, that gives the size in bytes.
    EXPECT_EQ(std::ssize(opening.sound), platform::Movie::longestSound / 1s * platform::Sound::sampleRate *
                                             platform::Sound::bytesPerFrame);
}

TEST_F(MovieDecoderTest, ADecoderMayGoWhateverItsWorkerIsDoing) {
    // While it opens, while it decodes ahead, and while it waits for the game to take what it has.
    for (int looks = 0; looks < 4; ++looks) {
        MovieDecoder decoder(houseAd());
        // No wait follows the last look, so the decoder is destroyed while its worker may still be
        // busy. With looks at 2 it has just been opened, and with 3 it has also advanced to 2 s.
        for (int look = 1; look < looks; ++look) {
            ASSERT_TRUE(MovieDecoder::waitUntilAllRest(patience));
            if (look == 1)
                (void)decoder.open(0s);
            else
                decoder.advanceTo(Seconds(look), Seconds(look));
        }
    }
    // A wait of no length succeeds only if no worker is still busy once the decoders are gone.
    EXPECT_TRUE(MovieDecoder::waitUntilAllRest(0ms));
}

} // namespace

} // namespace ruvid::test
