/*
 * Turns durations and numbers into display text. The plain and the rounded form go through
 * BigDecimal, so that rounding is decimal and no exponent shows up in the result. The rounded form
 * picks its unit from a table by the current locale, which is shared by all callers.
 */
#include "framework/text/NumberFormatter.hpp"

#include "framework/number/BigDecimal.hpp"
#include "framework/number/NumberText.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace ruvid::framework {

namespace {

struct Unit {
    /// Empty for every locale that has no units of its own.
    std::string_view locale;
    // The power of ten that the unit stands for: 4 means 10,000.
    int exponent;
    int decimals;
    std::string_view word;
};

// Within a locale the greatest unit comes first, because formatRound takes the first one that the
// number reaches.
constexpr std::array<Unit, 11> units{{
    {"zh_CN", 8, 1, "亿"},
    {"zh_CN", 4, 1, "万"},
    {"zh_TW", 8, 1, "億"},
    {"zh_TW", 4, 1, "萬"},
    {"ja_JP", 8, 1, "億"},
    {"ja_JP", 4, 1, "万"},
    {"ko_KR", 8, 1, "억"},
    {"ko_KR", 4, 1, "만"},
    {"", 9, 2, "b"},
    {"", 6, 2, "m"},
    {"", 3, 2, "k"},
}};

} // namespace

std::string NumberFormatter::formatTime(double milliseconds, bool reserveSecond, bool reserveMS) {
    const bool showsMilliseconds = reserveSecond && reserveMS;
    // Negative and NaN input both fail the comparison and become 0. The cap keeps the cast, and
    // the 500 added below, within 64 bits.
    const auto time = static_cast<std::int64_t>(milliseconds > 0 ? std::min(milliseconds, 1e18) : 0);
    // Rounds to the nearest second, so 1,500 ms shows as 2 s. When milliseconds are shown too, the
    // second is cut off instead, or 1,500 ms would read as 2 s and 500 ms.
    const std::int64_t seconds = (showsMilliseconds ? time : time + 500) / 1000;

    std::string text = seconds >= 3600 ? fmt::format("{:02}:", seconds / 3600) : "";
    text += fmt::format("{:02}", seconds / 60 % 60);
    if (reserveSecond)
        text += fmt::format(":{:02}", seconds % 60);
    if (showsMilliseconds)
        text += fmt::format(":{:02}", time % 1000);
    return text;
}

std::string NumberFormatter::format(double number, int decimals, bool siStyle) {
    // Ties go towards positive infinity on both sides of zero: 2.5 becomes 3, and -2.5 becomes -2.
    const auto halvesUpward = number < 0 ? DecimalRounding::HALF_DOWN : DecimalRounding::HALF_UP;
    std::string text = BigDecimal(number).setScale(std::max(decimals, 0), halvesUpward).toPlainString();
    const std::size_t point = std::min(text.find('.'), text.size());
    if (siStyle && point < text.size())
        text[point] = ',';
    const std::size_t firstDigit = text.starts_with('-');
    // Works from the right, so an insertion leaves the positions still to come unchanged.
    // "-1234567" becomes "-1234,567" and then "-1,234,567"; firstDigit keeps a separator from
    // following the minus sign.
    for (std::size_t end = point; end > firstDigit + 3; end -= 3)
        text.insert(end - 3, 1, siStyle ? '.' : ',');
    return text;
}

std::string NumberFormatter::formatRound(double number) {
    const bool hasOwnUnits = std::ranges::find(units, locale(), &Unit::locale) != units.end();
    const std::string_view wanted = hasOwnUnits ? std::string_view(locale()) : "";
    for (const Unit& unit : units) {
        // Numbers below the smallest unit, negative ones included, pass every unit by and are
        // written in full at the end.
        if (unit.locale != wanted || number < std::pow(10.0, unit.exponent))
            continue;
        // Cuts off and never rounds up, so an amount is not overstated: 12,999 in "zh_CN" gives
        // 1.2万, and 10,000 gives 1万 once the zeros are stripped.
        const auto count = BigDecimal(number)
                               .scaleByPowerOfTen(-unit.exponent)
                               .setScale(unit.decimals, DecimalRounding::DOWN);
        return count.stripTrailingZeros().toPlainString().append(unit.word);
    }
    return numberToString(number);
}

} // namespace ruvid::framework
