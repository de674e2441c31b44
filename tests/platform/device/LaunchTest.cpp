/*
 * Follows a start from the command line through settings, directories and the instance lock to an
 * orderly exit. Each test gets shipped settings in a scratch folder; start parses the arguments,
 * points the media directory there and launches. The remaining tests cover how signals and start
 * errors end the loop, how activation is announced, and which addresses reach the browser.
 */
#include "platform/device/Launch.hpp"

#include "platform/core/StartError.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/Settings.hpp"
#include "platform/files/Directories.hpp"
#include "platform/files/InstanceLock.hpp"
#include "platform/fixtures/DeviceTest.hpp"
#include "platform/services/Browser.hpp"

#include <csignal>
#include <sstream>

namespace ruvid::test {
namespace {

using namespace platform;
using namespace testing;

class LaunchTest : public DeviceTest {
protected:
    LaunchTest() { writeScratch("game/media/settings.json", R"({"a": "shipped", "b": "shipped", "c": 3})"); }

    CommandLine parse(std::vector<const char*> arguments) {
        // The parser expects the program's own name first, as in argv.
        arguments.insert(arguments.begin(), "ruvid");
        return CommandLine::parse(arguments, m_out, m_error);
    }

    void start(std::vector<const char*> arguments = {}) {
        CommandLine commandLine = parse(std::move(arguments));
        commandLine.mediaDirectory = scratch() / "game";
        launch(commandLine);
    }

    std::ostringstream m_out;
    std::ostringstream m_error;
};

TEST_F(LaunchTest, HelpAndMistakesEndTheProgram) {
    EXPECT_EQ(parse({"--help"}).exitCode, 0);
    EXPECT_EQ(parse({"--version"}).exitCode, 0);
    EXPECT_THAT(m_out.str(), AllOf(HasSubstr("--data-dir"), HasSubstr("Ruvid 1.")));

    for (const auto& mistake : std::vector<std::vector<const char*>>{
             {"--fly"}, {"--data-dir"}, {"--set", "novalue"}, {"--set", "=1"}, {"stray"}})
        EXPECT_EQ(parse(mistake).exitCode, 2) << mistake.back();
    EXPECT_THAT(m_error.str(), HasSubstr("--fly"));
}

TEST_F(LaunchTest, TheLastWordOnASettingHolds) {
    writeScratch("configuration/settings.json", R"({"a": "mine", "b": "mine", "ShowLog": true})");
    const std::string data = scratch() / "elsewhere";
    // The command line beats the user's file, which beats the shipped one: b is set in all three
    // and ends as "x=y", split at the first "=" only, while c comes through from the shipped file
    // as text.
    start({"--set", "b=x=y", "--set", "empty=", "--data-dir", data.c_str()});

    const Settings& settings = Settings::instance();
    EXPECT_EQ(settings.text("a"), "mine");
    EXPECT_EQ(settings.text("b"), "x=y");
    EXPECT_EQ(settings.text("c"), "3");
    EXPECT_EQ(settings.text("ShowLog"), "true");
    EXPECT_EQ(settings.find("empty"), "");
    // An unknown setting is told apart from one that is set to nothing.
    EXPECT_EQ(settings.find("unknown"), std::nullopt);
    EXPECT_EQ(Directories::instance().storage, data);
}

TEST_F(LaunchTest, DamagedSettingsAreNamedButNotQuoted) {
    // Cut off inside a string, not an object, a list as value, a number too large for a double,
    // and an empty file. The message has to name the file but keep the value out, since settings
    // may hold secrets.
    for (const char* content :
         {R"({"key": "hunter2)", "[1]", R"({"key": ["hunter2"]})", R"({"a": 1e999})", ""}) {
        const std::string file = writeScratch("configuration/settings.json", content);
        EXPECT_THAT([&] { start(); },
                    ThrowsMessage<StartError>(AllOf(HasSubstr(file), Not(HasSubstr("hunter2")))));
    }
}

TEST_F(LaunchTest, ASecondInstanceIsRefusedUntilTheFirstHasEnded) {
    start();
    EXPECT_THAT([&] { InstanceLock second(storage()); },
                ThrowsMessage<StartError>(HasSubstr("already running")));
    // Ends the first instance, and with it the hold on the storage folder.
    restartProcess();
    EXPECT_NO_THROW(start());
}

TEST_F(LaunchTest, ASignalIsOneOrderlyExit) {
    start();
    int saves = 0;
    Device::instance().exitRequested.connect([&] { ++saves; });
    std::raise(SIGTERM);
    // Raising the signal runs no listener yet; that waits until the loop runs, outside the signal
    // handler. The later requestExit adds no second save.
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(loop().run(), 0);
    Device::instance().requestExit();
    EXPECT_EQ(saves, 1);
}

TEST_F(LaunchTest, AStartErrorLeavesTheLoop) {
    // Other exceptions are reported while the turn goes on; this type has to pass through run to
    // its caller.
    loop().post([] { throw StartError("save", "damaged"); });
    EXPECT_THAT([] { loop().run(); }, ThrowsMessage<StartError>("save: damaged"));
}

TEST_F(LaunchTest, ActivationComesInPairsAndBeforeWhatWaitedForIt) {
    std::string order;
    Device& device = Device::instance();
    device.activated.connect([&] { order += 'A'; });
    device.deactivated.connect([&] { order += 'D'; });

    // The device starts out active, so this call announces nothing, and neither does each later
    // repeat.
    device.activate();
    device.deactivate();
    device.deactivate();
    loop().runWhenActive([&] { order += 'w'; });
    device.activate();
    device.activate();
    EXPECT_EQ(order, "DAw");
}

TEST_F(LaunchTest, TheBrowserGetsOnlyWebAddresses) {
    for (const char* address : {"file:///etc/passwd", "--new-window", "javascript:alert(1)", ""})
        EXPECT_FALSE(Browser::instance().open(address)) << address;
    EXPECT_TRUE(Browser::instance().open("https://example.org/a b?c=\"d\"&e=%20"));
    // The space and the quotes are escaped, while the existing %20 stays as it is and does not
    // become %2520. The refused addresses left no trace here.
    EXPECT_THAT(browsed(), ElementsAre("https://example.org/a%20b?c=%22d%22&e=%20"));
}

} // namespace
} // namespace ruvid::test
