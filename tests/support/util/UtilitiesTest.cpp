/*
 * Checks four helpers: a map with several values per key, date formatting, the parsing of stack
 * traces and an editable string. The date tests run on the loop fixture, whose clock lets them set
 * the UTC offset; the others need no fixture.
 */
#include "platform/fixtures/LoopTest.hpp"
#include "support/util/DateUtils.hpp"
#include "support/util/LinkedMultiValueMap.hpp"
#include "support/util/StackTrace.hpp"
#include "support/util/StringBuilder.hpp"

namespace ruvid::test {
namespace {

using namespace support;

TEST(LinkedMultiValueMap, KeepsItsOrderAndSharesLists) {
    LinkedMultiValueMap map;
    map.add("a", "0");
    map.add("b", "x");
    EXPECT_TRUE(map.remove("a"));
    EXPECT_FALSE(map.remove("a"));
    // A key that is removed and added again goes to the end, which puts b ahead of a.
    map.add("a", "1");

    LinkedMultiValueMap other;
    // The maps share their value lists after this. Adding "2" through one therefore shows in both,
    // whereas setValue gives other a new list and leaves b=x in the first.
    other.putAll(map);
    other.add("a", "2");
    other.setValue("b", "y");
    EXPECT_EQ(map.toString(), "{b=x, a=1,2}");
    EXPECT_EQ(other.toString(), "{b=y, a=1,2}");
}

using DateUtilsTest = LoopTest;

TEST_F(DateUtilsTest, FillsTheFirstRunOfEachLetter) {
    // 9045 ms are 9 seconds and 45 milliseconds. The latter are written without a leading zero, as
    // ",45".
    const Date date = std::chrono::local_days{std::chrono::March / 5 / 2024} + 7h + 8min + 9045ms;
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy-MM-dd HH:mm:ss,SSS", "2024-03-05 07:08:09,45"},
        {"yy/M/d H:m", "24/3/5 7:8"},
        {"yyyy yyyy", "2024 yyyy"},
        {"yyyyy[S]", "4[]"},
    };
    for (const auto& [pattern, text] : cases)
        EXPECT_EQ(DateUtils::format(date, pattern), text);

    clock().setUtcOffset(8h);
    // Eight hours are 8 * 3600 * 1000 = 28,800,000 ms, by which local time is ahead.
    EXPECT_EQ(clock().wall().time_since_epoch().count() - DateUtils::currentUTCTimeMillis(), 28'800'000);
}

TEST(StackTrace, ReadsCallsAndPassesOverOtherLines) {
    // The file name ends at the last colon, so the one after the drive letter stays in it.
    // Startup() has no class and is passed over; game::Shaft() is a constructor and takes the
    // class name as its method.
    const auto trace = StackTrace::parse("Error: cave-in\n\tat game.world::Mine/open()[C:\\src\\Mine:12]\n"
                                         "\tat Startup()\n\tat game::Shaft()");
    EXPECT_EQ(trace.toString(),
              "{className=game.world::Mine, methodName=open, fileName=C:\\src\\Mine, lineNumber=12}\n"
              "{className=game::Shaft, methodName=Shaft, fileName=, lineNumber=0}");

    // A message can be of any length: reading it must not take a frame of the stack for each character.
    const std::string endless(1'000'000, ' ');
    const auto longTrace =
        StackTrace::parse("Error: " + endless + "at\n\tat game::Shaft/dig()[" + endless + "]\n" + endless);
    ASSERT_EQ(longTrace.elements().size(), 1U);
    // The brackets hold no line number, so their whole content is the file name.
    EXPECT_EQ(longTrace.elements()[0].fileName.size(), endless.size());
}

TEST(StringBuilder, EditsByCharacterAndChecksOrClampsIndexes) {
    const std::vector<std::string> texts{"1", "2", "3"};
    // Indexes count characters, not bytes: "a矿c" has length 3, and setLength(5) adds two spaces.
    // An end that is too large is clamped, so insert(2, texts, 1, 9) inserts "2" and "3". The
    // second column is the resulting text or, for an edit that throws, the exception's message.
    const std::pair<std::function<void(StringBuilder&)>, const char*> cases[] = {
        {[](auto& text) { text.append(std::nullopt).append("abc", 1, 2); }, "a矿cnullb"},
        {[](auto& text) { text.append("abc", 2, 1); },
         "IndexOutOfBoundsException start 2, end 1, s.length() 3"},
        {[](auto& text) { text.setLength(5); }, "a矿c  "},
        {[](auto& text) { text.deleteVal(1, 99); }, "a"},
        {[](auto& text) { text.deleteVal(-1, 1); }, "StringIndexOutOfBoundsException-1"},
        {[](auto& text) { text.deleteVal(2, 1); }, "StringIndexOutOfBoundsException"},
        {[&](auto& text) { text.insert(2, texts, 1, 9); }, "a矿23c"},
        {[&](auto& text) { text.insert(4, texts); }, "StringIndexOutOfBoundsException:4"},
        {[](auto& text) { text.setCharAt(1, "x"); }, "axc"},
        {[](auto& text) { text.setCharAt(9, "x"); }, "a矿cx"},
        {[](auto& text) { text.insertVal(-4, "x"); }, "xa矿c"},
    };
    for (const auto& [edit, expected] : cases) {
        StringBuilder text;
        text.append("a矿c");
        try {
            edit(text);
            EXPECT_EQ(text.toString(), expected);
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), expected);
            // An edit that throws must leave the text as it was.
            EXPECT_EQ(text.toString(), "a矿c");
        }
    }
}

} // namespace
} // namespace ruvid::test
