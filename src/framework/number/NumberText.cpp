/*
 * Turns doubles into text and text into doubles. The constructor takes the shortest digits from
 * `to_chars` in scientific form, splits them into first digit, rest and exponent, and joins them
 * again in a layout that depends on the exponent. `parseNumber` goes the other way, and `parseInt`
 * builds on it, with 0 for a text it refuses.
 */
#include "framework/number/NumberText.hpp"

#include "platform/core/Numbers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ruvid::framework {

namespace {

constexpr int leastPlainExponent = -6;
constexpr int greatestPlainExponent = 20;
constexpr std::string_view zeros = "00000000000000000000";

} // namespace

NumberText::NumberText(double value) {
    // False for -0 as well, which `abs` then lets through as "0".
    if (value < 0)
        append("-");
    if (!std::isfinite(value)) {
        append(std::isnan(value) ? "NaN" : "Infinity");
        return;
    }

    // The fixed format would spell out a large double's exact digits, not its shortest ones.
    std::array<char, 32> buffer;
    const auto written =
        std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific);
    const std::string_view scientific(buffer.data(), written.ptr);
    const auto mantissa = scientific.substr(0, scientific.find('e'));
    const auto first = mantissa.substr(0, 1);
    // A single digit such as "5" has no point, and the minimum keeps `substr` from throwing.
    const auto rest = mantissa.substr(std::min<std::size_t>(2, mantissa.size()));
    const auto marker = scientific.substr(mantissa.size(), 2);
    const auto power = scientific.substr(mantissa.size() + marker.size());
    std::size_t places = 0;
    std::from_chars(power.data(), power.data() + power.size(), places);
    const int exponent = marker == "e-" ? -toInt32(places) : toInt32(places);

    // 1.5e-03 becomes 0.0015, 1.5e+03 becomes 1500 and 1.2345e+02 becomes 123.45.
    const auto appendAll = [this](auto... texts) { (append(texts), ...); };
    // The exponent comes with at least two digits, so 1e-07 loses a zero and becomes 1e-7.
    if (exponent < leastPlainExponent || exponent > greatestPlainExponent)
        appendAll(mantissa, marker, power.substr(power.starts_with('0')));
    else if (exponent < 0)
        appendAll("0.", zeros.substr(0, places - 1), first, rest);
    else if (places >= rest.size())
        appendAll(first, rest, zeros.substr(0, places - rest.size()));
    else
        appendAll(first, rest.substr(0, places), ".", rest.substr(places));
}

void NumberText::append(std::string_view text) {
    m_length += text.copy(m_characters.data() + m_length, m_characters.size() - m_length);
}

std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // For a blank text `npos` + 1 wraps to 0, which leaves it empty, and `from_chars` then fails.
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    // `from_chars` takes no leading plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);

    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end has to be reached, which refuses "12px". `from_chars` also reads "inf" and "nan", so
    // the value is tested too.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

int parseInt(std::string_view text) {
    return toInt32(parseNumber(text).value_or(0));
}

} // namespace ruvid::framework
