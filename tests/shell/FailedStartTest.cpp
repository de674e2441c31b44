/*
 * Starts the whole application in-process with something broken around it (a media file, the save,
 * the display or the instance lock) and checks that the run ends in failure with a complaint
 * naming the cause. The fixture sets the surroundings, runs the application with a time limit, and
 * then puts back the clock and restarts the simulated process, so one test can fail to start
 * several times in a row. One case also shows that a start-up file of the largest length still
 * opens the game.
 */
#include "config/GameConfig.hpp"
#include "driver/GameTest.hpp"
#include "platform/files/Files.hpp"
#include "platform/files/InstanceLock.hpp"
#include "shell/Application.hpp"

#include <sstream>

namespace ruvid::test {

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

class FailedStartTest : public GameTest {
protected:
    /// Runs the program as `main` does, unseen as asked, and gives its complaint.
    std::string complaintOfRun() {
        // Replaces a driver that the environment already names; the display test needs its own
        // setting and calls the method below directly.
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        return complaintOfRunAsSet();
    }

    /// The same, with the display that the environment names.
    std::string complaintOfRunAsSet() {
        display().setDrawing(false);
        // A start that succeeds unexpectedly would keep the loop running; this quit ends it, and
        // the expected EXIT_FAILURE then reports the case.
        loop().setTimeout(10s, [] { loop().quit(); });

        std::ostringstream error;
        EXPECT_EQ(shell::Application(commandLine()).run(error), EXIT_FAILURE);
        // The application has taken the simulated clock with it.
        SingletonFactory::install<platform::Clock>(std::make_unique<ManualClock>());
        restartProcess();
        return error.str();
    }
};

TEST_F(FailedStartTest, NamesAMediaFileThatIsMissingOrCutShort) {
    allowMissing(""); // Everything.
    for (const fs::path name :
         {"settings.json", "gameConfig.xml", "application.xml", "en_US/config/lang.xml",
          "en_US/metadata/tqConfigLibrary_client.bin", "en_US/config/field/field1.xml",
          "en_US/atf-h/pc/texture/global/global.atf", "en_US/atf-h/pc/font/fontLibrary.atf",
          "en_US/atf-h/pc/texture/scene1/scene1.atf"}) {
        SCOPED_TRACE(name);
        const fs::path file = ownMedia() / name;
        // Read before the removal: it supplies the half file and is put back at the end, so one
        // file at a time is broken.
        const std::string content = contentOf(file);

        fs::remove(file);
        EXPECT_THAT(complaintOfRun(), HasSubstr(name));
        platform::writeFile(file, asBytes(content.substr(0, content.size() / 2)));
        EXPECT_THAT(complaintOfRun(), HasSubstr(name));
        platform::writeFile(file, asBytes(content));
    }
}

TEST_F(FailedStartTest, TakesAStartUpFileUpToTheLargestLengthAndNamesALongerOne) {
    const fs::path file = ownMedia() / "gameConfig.xml";
    const std::string shipped = contentOf(file);
    platform::writeFile(file, asBytes(grownTo(shipped, "</config>", config::GameConfig::largestFile + 1)));
    EXPECT_THAT(complaintOfRun(), HasSubstr(file.string() + ": Longer than"));

    // One byte less than above is the limit itself, which must still start.
    platform::writeFile(file, asBytes(grownTo(shipped, "</config>", config::GameConfig::largestFile)));
    start();
}

TEST_F(FailedStartTest, LeavesADamagedSaveAsItIs) {
    const std::string rubbish(4096, 'x');
    const std::string save = writeScratch("storage/mineNewDBB42", rubbish);

    EXPECT_THAT(complaintOfRun(), HasSubstr(save));
    EXPECT_EQ(contentOf(save), rubbish);
}

TEST_F(FailedStartTest, SaysSoWhenItFindsNoDisplayAndLeavesTheSaveFree) {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
    // The null pointer stands for an unset DISPLAY.
    for (const char* display : {static_cast<const char*>(nullptr), ":4093"}) {
        SCOPED_TRACE(display ? display : "no DISPLAY");
        if (display)
            setenv("DISPLAY", display, true);
        else
            unsetenv("DISPLAY");
        EXPECT_THAT(complaintOfRunAsSet(), HasSubstr("Cannot reach the display"));
        // The temporary ends with the statement, before the next round runs.
        EXPECT_NO_THROW(platform::InstanceLock{storage()}) << "The save is still locked";
    }
}

TEST_F(FailedStartTest, RefusesToRunBesideAnotherInstance) {
    const platform::InstanceLock other(storage());
    EXPECT_THAT(complaintOfRun(), HasSubstr(storage()));
}

} // namespace

} // namespace ruvid::test
