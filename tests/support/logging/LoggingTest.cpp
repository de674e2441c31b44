/*
 * Checks the loggers, the filling of message places and the pattern layout. The fixture collects
 * two outputs: lines takes what reaches the game's log, while traces takes what reaches the
 * diagnostics, which includes both trace appender output and complaints about patterns. Pattern
 * cases lay out one fixed event, so that only the pattern varies.
 */
#include "framework/log/Log.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/fixtures/LoopTest.hpp"
#include "support/layout/PatternLayout.hpp"
#include "support/logging/LoggerFactory.hpp"

namespace ruvid::test {
namespace {

using namespace support;

using testing::ElementsAre;
using testing::EndsWith;

class LoggingTest : public LoopTest {
protected:
    LoggingTest() {
        Log::instance().written.connect([this](auto, const std::string& line) { lines.push_back(line); });
        platform::Diagnostics::instance().traced.connect(
            [this](std::string_view line) { traces.emplace_back(line); });
    }

    static std::string laidOut(std::string_view pattern) {
        return PatternLayout(pattern).toSerializable({
            .loggerName = "game.module.glog::Agent",
            .date = std::chrono::local_days{std::chrono::March / 5 / 2024} + 7h + 45ms,
            .level = LogLevel::INFO,
            .message = "x",
            .callMethodName = "dispatch",
            .callLineNumber = 1234,
        });
    }

    std::vector<std::string> lines;
    std::vector<std::string> traces;
};

const Class agentClass{"game.module.glog::Agent", &Object::type};

TEST_F(LoggingTest, ALineNamesItsCallerAndPassesOwnAppendersFirst) {
    LoggerImpl& logger = LoggerFactory::getLogger(agentClass);
    // The package path before the last segment is dropped from the name, so both names lead to one
    // logger.
    EXPECT_EQ(&logger, &LoggerFactory::getLogger("glog::Agent"));
    logger.addAppender(std::make_shared<TraceAppender>());

    logger.trace("too fine");
    logger.error("dug {}", 3);
    // This must stay directly below the error call, because it computes that call's line number
    // from its own.
    const std::string line = std::to_string(__LINE__ - 1);
    EXPECT_THAT(lines, ElementsAre(AllOf(testing::StartsWith("E>"),
                                         EndsWith("[glog::Agent]:TestBody(" + line + ") | dug 3)"))));
    EXPECT_THAT(traces, ElementsAre("2030-03-14 09:00:00 ERROR glog::Agent.TestBody(" + line + ") - dug 3"));
    // A logger that was not made by the factory has nowhere to write and throws.
    EXPECT_THROW(LoggerImpl("orphan").info("lost"), std::logic_error);
}

TEST(ParameterizedMessage, FillsPlacesAndHonoursEscapes) {
    const std::runtime_error error("cave-in");
    // An escaped place stays as text and uses up no argument, while a doubled backslash becomes
    // one and its place is filled. Inserted text is not scanned again: "{1}" given for {0} stays
    // "{1}".
    const std::pair<ParameterizedMessage, const char*> cases[] = {
        {{"{} and {}", {1.5}}, "1.5 and {}"},
        {{"got {}", {nullptr}}, "got null"},
        {{R"(\{} \\{} a\b {}\)", {1, 2}}, R"({} \1 a\b 2\)"},
        {{R"(\{} {})", {}}, R"(\{} {})"},
        {{"to {1} from {0}{2}", {"a", "b"}}, "to b from a{2}"},
        {{"{0} {1}", {"{1}", "b"}}, "{1} b"},
        {{"{} {}", {1, error}}, "1 cave-in"},
    };
    for (const auto& [message, text] : cases) {
        EXPECT_EQ(message.getFormattedMessage(), text);
        EXPECT_FALSE(message.throwable());
    }
    // An exception that fills a place is plain text, as above. Here the only place takes 1, so the
    // exception is left over and becomes the throwable.
    EXPECT_EQ(ParameterizedMessage("{}", {1, error}).throwable(), "cave-in");
}

TEST_F(LoggingTest, PatternsAlignCutAndAbbreviate) {
    // A maximum keeps the end of a text, a negative one its start: 5 gives "Agent" and -5 gives
    // "game.". A text that was cut is not padded again, even if the minimum is 10.
    const std::pair<std::string_view, const char*> cases[] = {
        {PatternLayout::SIMPLE_CONVERSION_PATTERN,
         "03-05 07:00:00 INFO  e.module.glog::Agent:dispatch   (234) | x"},
        {"%d{DEFAULT}", "2024-03-05 07:00:00,45"},
        {"%10.5c|%-10.-5c|%3m", "Agent|game.|  x"},
        {"100%% %mab %", "100% xab %"},
        {"%m %-5", "x %-5"},
        {"%c{1", "game.module.glog::Agent1"},
        {"%c{1} %c{-1} %c{0}", "glog::Agent module.glog::Agent "},
        {"%c{3} %c{-3} %c{ }", "game.module.glog::Agent game.module.glog::Agent game.module.glog::Agent"},
        {"%c{1.} %c{1~.} %c{*.1}", "g.m.glog::Agent g~.m~.glog::Agent game.m.glog::Agent"},
    };
    for (const auto& [pattern, line] : cases)
        EXPECT_EQ(laidOut(pattern), line);
    // Unfinished specifiers such as "%-5" are printed as they stand, without a report.
    EXPECT_THAT(traces, testing::IsEmpty());
}

TEST_F(LoggingTest, AFaultySpecifierIsReportedAndPrintedAsText) {
    EXPECT_EQ(laidOut(PatternLayout::DEFAULT_CONVERSION_PATTERN), "x%n");
    EXPECT_EQ(laidOut("%.x%p{a=b, c}"), "%.xINFO");
    // The unknown n causes the first two reports, the dot without a digit the third, and c, an
    // option without a value, the last.
    EXPECT_THAT(traces, ElementsAre(EndsWith("Unrecognized format specifier [n]"),
                                    EndsWith("[n] starting at position 4 in conversion pattern."),
                                    EndsWith("position 3.\n Was expecting digit, instead got char \"x\"."),
                                    EndsWith("Invalid option c")));
    EXPECT_THAT(lines, testing::IsEmpty());
}

} // namespace
} // namespace ruvid::test
