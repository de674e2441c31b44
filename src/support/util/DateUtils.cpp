/*
 * Reads the clock and writes dates by replacing runs of letters in a copy of the pattern. The
 * letters are sought one after another in the partly filled text. That works in any order because
 * the replacements contain no letters.
 */
#include "support/util/DateUtils.hpp"

#include "platform/core/Clock.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace ruvid::support {

namespace {

using namespace std::chrono;

/// What a run of `length` letters keeps of a number meant to have `digits` digits. Too long a run counts back
/// from the end.
std::string trailing(long number, int digits, int length) {
    const std::string text = std::to_string(number);
    const int size = static_cast<int>(text.size());
    const int start = digits - length;
    // For 2024 and "yy" the start is 4 - 2 = 2, which gives "24"; for "yyyyy" it is -1, counted
    // from the end as 3, which gives "4". The clamp matters for short numbers, as `substr` throws
    // when the start lies beyond the end.
    return text.substr(std::clamp(start < 0 ? size + start : start, 0, size));
}

std::string padded(long number, int length) {
    // The width stops at 2, so "MMM" in March gives "03". A width is only a minimum: "H" at 14
    // hours gives "14".
    return fmt::format("{:0{}}", number, std::min(length, 2));
}

void replaceFirstRun(std::string& text, char letter, const auto& write) {
    const std::size_t start = text.find(letter);
    if (start == std::string::npos)
        return;
    // A run that reaches the end of the text has no character after it, so the search gives `npos`
    // and the size takes its place.
    const std::size_t length = std::min(text.find_first_not_of(letter, start), text.size()) - start;
    text.replace(start, length, write(static_cast<int>(length)));
}

} // namespace

double DateUtils::currentUTCTimeMillis() {
    const auto& clock = platform::Clock::instance();
    // The clock is read once, so that the offset belongs to the very moment it is subtracted from.
    const WallTime now = clock.wall();
    return static_cast<double>((now - clock.utcOffset(now)).time_since_epoch().count());
}

Date DateUtils::currentUTCDate() {
    return Date(platform::Clock::instance().wall().time_since_epoch());
}

std::string DateUtils::format(Date date, std::string_view pattern) {
    // `floor` rounds down before 1970 too, so the time since midnight is never negative.
    const local_days midnight = floor<days>(date);
    const year_month_day day(midnight);
    const hh_mm_ss time(date - midnight);

    std::string text(pattern);
    replaceFirstRun(text, 'y', [&](int length) { return trailing(int(day.year()), 4, length); });
    replaceFirstRun(text, 'S', [&](int length) { return trailing(time.subseconds().count(), 3, length); });
    const std::pair<char, long> fields[] = {
        {'M', unsigned(day.month())},  {'d', unsigned(day.day())},    {'H', time.hours().count()},
        {'m', time.minutes().count()}, {'s', time.seconds().count()},
    };
    for (const auto& field : fields)
        replaceFirstRun(text, field.first, [&](int length) { return padded(field.second, length); });
    return text;
}

} // namespace ruvid::support
