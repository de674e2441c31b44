/*
 * Checks how texts, times and numbers are put into words: templates, durations, clocks, digests
 * and shortened amounts. Most tests hand a table of actual and expected texts to one helper, and
 * the clock, settings or locale are set beforehand where the result depends on them.
 */
#include "framework/text/NumberFormatter.hpp"
#include "framework/text/StringUtil.hpp"
#include "framework/text/StringUtils.hpp"
#include "platform/device/Settings.hpp"
#include "platform/fixtures/LoopTest.hpp"

#include <set>

namespace ruvid::framework {
namespace {

using TextTest = test::LoopTest;

void expectTexts(std::initializer_list<std::pair<std::string, std::string_view>> cases) {
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(TextTest, TemplatesAreFilledByNumberOrByName) {
    // A placeholder without a value stays as it is, names match in either case, and text that was
    // filled in is not searched for placeholders again.
    expectTexts({
        {StringUtil::substitute("{0}+{1}={0} {2}", "a", 1.5), "a+1.5=a {2}"},
        {StringUtil::substitute("{0}"), "{0}"},
        {StringUtil::substitute("{0}{0}", "{0}"), "{0}{0}"},
        {StringUtil::substitute("{LANG}/{lang}/{0}", StringUtil::Dictionary{{"lang", "zh"}}), "zh/zh/{0}"},
    });
    // Four commas give five parts, with the empty ones at both ends kept.
    EXPECT_THAT(StringUtil::split(",1,,2,", ','), testing::ElementsAre("", "1", "", "2", ""));
}

TEST_F(TextTest, PersistentTimeIsLocalAndOutlasts2038) {
    const PersistentTime atGreenwich = StringUtils::getUtcTimes();
    clock().setUtcOffset(8h);
    EXPECT_EQ(StringUtils::getUtcTimes() - atGreenwich, 28800);
    clock().shiftWall(std::chrono::days(7300));
    // The local offset of 8 hours adds 28,800 seconds, and the 7300 days add 630,720,000, which
    // takes the time past the 32-bit range.
    EXPECT_EQ(StringUtils::getUtcTimes() - atGreenwich, 28800 + 7300 * 86400);
    EXPECT_GT(StringUtils::getUtcTimes(), INT32_MAX);
}

TEST_F(TextTest, DurationsShowTheirGreatestUnits) {
    // Shortens a unit's name to the eighth character of its key, so the expected texts don't
    // depend on a language. A key of fewer than seven characters would throw.
    StringUtils::setTextSource([](std::string_view key) { return std::string(key.substr(7, 1)); });
    // By default the seconds are left out, so 45 gives an empty text. Negative time counts as
    // zero, and a limit of 0 units still shows one. 90061 is one day, hour, minute and second.
    expectTexts({
        {StringUtils::secondToString(45), ""},
        {StringUtils::secondToString(-5, false), "0s"},
        {StringUtils::secondToString(125, false), "2m 5s"},
        {StringUtils::secondToString(3600, false), "1h 0m 0s"},
        {StringUtils::secondToString(3661, false, 2), "1h 1m "},
        {StringUtils::secondToString(90061), "1d 1h 1m "},
        {StringUtils::secondToString(259200, false, 2), "3d 0h "},
        {StringUtils::secondToString(90061, true, 0), "1d "},
    });
}

TEST_F(TextTest, RandomRangesIncludeBothEnds) {
    std::set<int> drawn;
    // With even odds, the chance that 100 draws miss one of the three numbers is below one in
    // 10^16.
    for (int draw = 0; draw < 100; ++draw)
        drawn.insert(StringUtils::randRange(4, 6));
    EXPECT_THAT(drawn, testing::ElementsAre(4, 5, 6));
}

TEST_F(TextTest, TheCredentialIsTheDigestOfTheSaltedDigest) {
    platform::Settings::instance().set("signInSalt", "pepper");
    EXPECT_EQ(StringUtils::md5Uid("device"), "f99ad9f96ba6e79a3a25ab3e0aec9278");
}

TEST_F(TextTest, ClocksRoundToTheSecondAndNumbersFollowTheLocale) {
    // 3599500 ms rounds up to a full hour, while shortened amounts are cut: 12999 is 1.2999万 and
    // shows as 1.2万.
    expectTexts({
        {NumberFormatter::formatTime(1499), "00:01"},
        {NumberFormatter::formatTime(3599500), "01:00:00"},
        {NumberFormatter::formatTime(360000000), "100:00:00"},
        {NumberFormatter::formatTime(3599400, false), "59"},
        {NumberFormatter::formatTime(1005, true, true), "00:01:05"},
        {NumberFormatter::format(-123456.785, 2), "-123,456.78"},
        {NumberFormatter::format(1234567.5, 2, true), "1.234.567,50"},
        {NumberFormatter::formatRound(12999), "1.2万"},
        {NumberFormatter::formatRound(9999), "9999"},
    });
    NumberFormatter::setLocale("en_US");
    expectTexts(
        {{NumberFormatter::formatRound(1239e6), "1.23b"}, {NumberFormatter::formatRound(10000), "10k"}});
}

} // namespace
} // namespace ruvid::framework
