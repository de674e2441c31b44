/*
 * Checks the text of log lines, which of them are kept, and the console that shows them on the
 * stage. Some tests read lines through a recorder, others through the log's own list or the text
 * fields on screen. What is kept depends on the order of calls: initializing comes first, and
 * showing the console once ends the restriction to fatal lines.
 */
#include "framework/log/Log.hpp"

#include "engine/fixtures/StageTest.hpp"
#include "engine/text/TextField.hpp"
#include "framework/fixtures/LogRecorder.hpp"
#include "platform/core/Diagnostics.hpp"

namespace ruvid::framework {
namespace {

using namespace testing;

struct WorkView {};

class LogTest : public test::StageTest {
protected:
    // Relies on the order of the search: the console's output is the first text field found and
    // its toggle the last.
    static TextField& toggle() { return *findAll<TextField>().back(); }
    static std::string output() { return findAll<TextField>().front()->plainText(); }
};

TEST_F(LogTest, ALineHasLevelTimeClassAndItsParts) {
    const test::LogRecorder recorder;
    const WorkView view;
    clock().skip(5min + 3s + 7ms);
    Log::debug(&view, "x=", 5);
    // A null sender adds no class name, and null or empty parts add no text. Info lines carry the
    // letter W.
    Log::info(nullptr, "a", nullptr, std::optional<int>(), 1e21);
    platform::Diagnostics::problem("damaged");
    EXPECT_THAT(recorder.lines(),
                ElementsAre("D>9:5:3:7[WorkView]:x=5", "W>9:5:3:7a1e+21", "E>9:5:3:7damaged"));
}

TEST_F(LogTest, TextFromOutsideCanNeitherForgeALineNorMakeOneWithoutEnd) {
    const test::LogRecorder recorder;
    Log::log(nullptr, "reply:", "ok\r\nE>9:0:0:0forged\t\x01\x7f");
    // Of 1048576 bytes 2000 are kept, which leaves 1046576 to report.
    Log::log(nullptr, std::string(1 << 20, 'x'));
    // The last character takes two bytes and would straddle the limit of 2000, so it is dropped
    // whole.
    Log::log(nullptr, std::string(1999, 'x') + "\u00e9");
    EXPECT_THAT(recorder.lines(), ElementsAre(EndsWith(R"(reply:ok\r\nE>9:0:0:0forged\t\x01\x7f)"),
                                              AllOf(SizeIs(Lt(2100)), EndsWith("x... (1046576 bytes more)")),
                                              EndsWith("x... (2 bytes more)")));
}

TEST_F(LogTest, OnlyFatalLinesAreKeptUntilTheConsoleHasBeenShown) {
    Log::fatal(nullptr, "too early");
    Log::initialize();
    Log::error(nullptr, "dropped");
    Log::fatal(nullptr, "first");
    Log::setShowLog(true);
    Log::setShowLog(false);
    Log::debug(nullptr, "second");
    EXPECT_THAT(Log::getAllLogs(), ElementsAre(EndsWith("first"), EndsWith("second")));

    // Two lines are already kept, so 199 more make 201 and push out the oldest, "first".
    for (int line = 0; line < 199; ++line)
        Log::log(nullptr, line);
    EXPECT_THAT(Log::getAllLogs(), SizeIs(200));
    EXPECT_THAT(Log::getAllLogs().front(), EndsWith("second"));
}

TEST_F(LogTest, AnUncaughtErrorIsLoggedAndHandedOn) {
    loop().uncaughtError.clear();
    std::string handed;
    Log::initialize(false, [&](const std::string& text) { handed = text; });
    loop().post([] { throw std::runtime_error("cave-in"); });
    frames();
    EXPECT_EQ(handed, "cave-in");
    EXPECT_THAT(Log::getAllLogs(), ElementsAre(AllOf(StartsWith("F>"), EndsWith("Systemcave-in"))));
}

TEST_F(LogTest, TheConsoleOpensOnFatalLinesAndFiltersByTouch) {
    Log::initialize();
    Log::showLogAt(1.2, 5, 140);
    Log::fatal(nullptr, "grave");
    Log::info(nullptr, "note");
    EXPECT_EQ(toggle().text(), "查看LOG");

    tap(toggle());
    // Logged while the console is open, this line appears although the console opened on fatal
    // lines.
    Log::debug(this, "live");
    EXPECT_EQ(toggle().text(), "关闭LOG");
    EXPECT_THAT(output(), AllOf(HasSubstr("grave"), HasSubstr("live"), Not(HasSubstr("note"))));

    // Shows the info line, since that is written at level W.
    tap("[Warn]");
    EXPECT_THAT(output(), AllOf(HasSubstr("note"), Not(HasSubstr("grave"))));
    tap("[All]");
    EXPECT_THAT(output(), AllOf(HasSubstr("note"), HasSubstr("grave")));
    screenshot("log-console");

    tap("[Clear]");
    EXPECT_THAT(output(), IsEmpty());
    EXPECT_THAT(Log::getAllLogs(), IsEmpty());
    tap(toggle());
    EXPECT_EQ(find("[All]"), nullptr);
}

} // namespace
} // namespace ruvid::framework
