/*
 * Checks, through ScreenPicture::measure alone, that a picture is taken or refused by the size its
 * header claims and by the length of its file.
 */
#include "platform/graphics/ScreenPicture.hpp"

#include "platform/fixtures/Pictures.hpp"
#include "platform/graphics/Bitmap.hpp"

#include <gmock/gmock.h>

namespace ruvid::test {

namespace {

using platform::ScreenPicture;

TEST(ScreenPictureTest, APictureLargerThanAPhonesScreenEitherWayUpIsRefusedFromItsHeaders) {
    struct Case {
        int width;
        int height;
        bool taken;
    };
    // The cases fit a limit on area and one on the longer side: 2048 by 2048 passes with 4,194,304
    // pixels against the 4,608,000 of 1440 by 3200, while 3201 by 1 fails by its side.
    for (const auto& [width, height, taken] :
         {Case{1440, 3200, true}, Case{3200, 1440, true}, Case{2048, 2048, true}, Case{1441, 3200, false},
          Case{3201, 1, false}, Case{8192, 8192, false}}) {
        // Only the first row is there: nothing is decoded to measure it.
        const Bytes file = pngCutShort(width, height, 1);
        if (taken)
            EXPECT_EQ(ScreenPicture::measure(file), Size(width, height)) << width << " by " << height;
        else
            EXPECT_THAT([&] { (void)ScreenPicture::measure(file); },
                        testing::ThrowsMessage<platform::PictureError>(testing::HasSubstr("phone's screen")))
                << width << " by " << height;
    }
}

TEST(ScreenPictureTest, AFileLongerThanAnyPictureOfThatSizeIsRefusedUnread) {
    Bytes file = Bitmap(8, 8).encodePng();
    // Zeros after the end of the PNG bring the file to exactly the limit, which still passes.
    file.resize(ScreenPicture::largestFile, 0);
    EXPECT_EQ(ScreenPicture::measure(file), Size(8, 8));
    file.push_back(0);
    EXPECT_THROW((void)ScreenPicture::measure(file), platform::PictureError);
}

} // namespace

} // namespace ruvid::test
