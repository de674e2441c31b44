/*
 * Runs the whole application offscreen until a posted quit ends its loop, and checks that the
 * threads recorded while the video started include no "decoder".
 */
#include "driver/GameTest.hpp"
#include "platform/fixtures/VideoStartWatch.hpp"
#include "shell/Application.hpp"

#include <sstream>

namespace ruvid::test {
namespace {

using testing::Contains;
using testing::Not;

using LaunchTest = GameTest;

TEST_F(LaunchTest, NoPictureIsDecodedWhileTheVideoStarts) {
    const VideoStartWatch watch;
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    display().setDrawing(false);
    loop().post([] { loop().quit(); });

    std::ostringstream error;
    EXPECT_EQ(shell::Application(commandLine()).run(error), EXIT_SUCCESS) << error.str();
    // The application has taken the simulated clock with it.
    SingletonFactory::install<platform::Clock>(std::make_unique<ManualClock>());
    restartProcess();

    // Without a record there is nothing to dereference, and nothing would have been proved.
    ASSERT_TRUE(watch.threads());
    EXPECT_THAT(*watch.threads(), Not(Contains("decoder")));
}

} // namespace
} // namespace ruvid::test
