// The half of BigDecimal that reads and writes text, and so also converts from and to doubles.

#include "framework/number/BigDecimal.hpp"
#include "framework/number/NumberText.hpp"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <istream>
#include <limits>
#include <ostream>

namespace ruvid::framework {

namespace {

constexpr std::int64_t greatestScale = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t leastPlainExponent = -6;

[[noreturn]] void reject(std::string_view reason, std::string_view text) {
    throw NumberFormatError(fmt::format("{}: {}", reason, text));
}

/// Takes a leading sign off `text`, and tells whether it was a minus.
bool takeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative;
}

// The bound is checked after each digit, so a long run of digits is refused before 64 bits can
// overflow.
std::int64_t readExponent(std::string_view digits, std::string_view text) {
    if (digits.empty())
        reject("Zero length BigDecimal exponent", text);
    const bool negative = takeSign(digits);
    std::int64_t magnitude = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            reject("Invalid exponent digit", text);
        magnitude = magnitude * 10 + (digit - '0');
        if (magnitude > greatestScale)
            reject("Exponent out of range", text);
    }
    return negative ? -magnitude : magnitude;
}

std::optional<BigInteger> readDigits(std::string_view whole, std::string_view fraction) {
    // With one side empty the other stands alone, so ".5" and "5." are read. With both empty,
    // `fromDigits` gets an empty text and yields none.
    if (whole.empty() || fraction.empty())
        return BigInteger::fromDigits(whole.empty() ? fraction : whole);
    const auto high = BigInteger::fromDigits(whole);
    const auto low = BigInteger::fromDigits(fraction);
    if (!high || !low)
        return std::nullopt;
    // "12.34" becomes 12 * 100 + 34 = 1234.
    return high->timesPowerOfTen(std::ssize(fraction)) + *low;
}

/// Puts the point behind `wholeCount` of the digits, with as many zeros as that needs on either side.
std::string withPoint(std::string digits, std::int64_t wholeCount) {
    // With the digits "123", a `wholeCount` of 5 gives "12300", 2 gives "12.3" and -2 gives
    // "0.00123".
    if (wholeCount >= std::ssize(digits))
        return digits.append(wholeCount - digits.size(), '0');
    if (wholeCount > 0)
        return digits.insert(wholeCount, 1, '.');
    return "0." + std::string(-wholeCount, '0') + digits;
}

std::string withSign(int sign, const std::string& magnitude) {
    return sign < 0 ? '-' + magnitude : magnitude;
}

} // namespace

BigDecimal::BigDecimal(std::string_view text) {
    if (text.empty())
        throw NumberFormatError("Zero length BigDecimal");
    // A missing letter is `npos`, the greatest size, so the minimum picks the one that is there.
    const auto marker = std::min(text.find('E'), text.find('e'));
    const auto point = text.find('.');
    if (marker == 0 || (point != text.npos && point > marker))
        reject("Illegal BigDecimal format", text);
    const std::int64_t exponent = marker == text.npos ? 0 : readExponent(text.substr(marker + 1), text);

    const auto mantissa = text.substr(0, marker);
    const auto fraction = point == text.npos ? std::string_view() : mantissa.substr(point + 1);
    // "1.50E3" has the digits 150 and the scale 2 - 3 = -1, which makes 150 * 10 = 1500. The
    // exponent's own bound keeps the scale within 32 bits at the lower end, so just the upper end
    // needs a check.
    const std::int64_t scale = std::ssize(fraction) - exponent;
    if (scale > greatestScale)
        reject("Scale out of range", text);

    auto whole = mantissa.substr(0, point);
    // The sign waits until the digits are joined: added to a negative whole part, the fraction
    // would pull toward zero, and "-0.5" would lose its sign.
    const bool negative = takeSign(whole);
    const auto digits = readDigits(whole, fraction);
    if (!digits)
        reject("Illegal BigDecimal format", text);
    // The text form writes the exponent of the first digit, which has to read back too.
    if (std::int64_t{digits->digitCount()} - 1 - scale > greatestScale)
        reject("Exponent out of range", text);
    m_unscaled = negative ? -*digits : *digits;
    m_scale = static_cast<std::int32_t>(scale);
}

BigDecimal::BigDecimal(double value) {
    // `NumberText` would write these values as words. For the rest, its shortest text makes 0.1
    // the digit 1 with scale 1, not the long binary expansion of the double.
    if (!std::isfinite(value))
        throw NumberArgumentError(std::isnan(value) ? "Illegal NaN parameter" : "Illegal infinite parameter");
    *this = BigDecimal(NumberText(value).view());
}

std::optional<BigDecimal> BigDecimal::tryParse(std::string_view text) {
    // Besides the format errors, a very long fraction can raise `ArithmeticError` from
    // `timesPowerOfTen`, so the whole family is caught.
    try {
        return BigDecimal(text);
    } catch (const NumberError&) {
        return std::nullopt;
    }
}

double BigDecimal::toNumber() const {
    const std::string text = toString();
    double number = 0;
    // `from_chars` reports too large and too small alike. More digits than the scale means at
    // least one whole digit, so 1E+400 gives infinity and 1E-400 gives 0.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc::result_out_of_range)
        return precision() > m_scale ? sign() * std::numeric_limits<double>::infinity() : 0;
    return number;
}

std::string BigDecimal::toString(bool engineering) const {
    // The power of ten of the first digit: 12345 with scale 2 gives 5 - 1 - 2 = 2.
    std::int64_t exponent = std::int64_t{precision()} - 1 - m_scale;
    if (m_scale >= 0 && exponent >= leastPlainExponent)
        return toPlainString();

    std::string digits = m_unscaled.digits();
    // Engineering form wants an exponent divisible by 3, so up to two more digits go before the
    // point. Adding 3 mends a negative remainder: -7 gives shift 2, and 1E-7 becomes 100E-9.
    std::int64_t shift = engineering ? (exponent % 3 + 3) % 3 : 0;
    // More digits ahead of the point would turn a zero into "00". Zeros behind it keep the scale
    // instead: exponent 4 gives shift -2 and "0.00E+6".
    if (isZero() && shift > 0)
        shift -= 3;
    exponent -= shift;
    const auto mantissa = withSign(sign(), withPoint(std::move(digits), 1 + shift));
    return exponent == 0 ? mantissa : fmt::format("{}E{:+}", mantissa, exponent);
}

std::string BigDecimal::toPlainString() const {
    if (m_scale < 0)
        return setScale(0).toPlainString();
    return withSign(sign(), withPoint(m_unscaled.digits(), precision() - m_scale));
}

void BigDecimal::writeExternal(std::ostream& stream) const {
    stream << std::quoted(toString());
}

BigDecimal BigDecimal::readExternal(std::istream& stream) {
    std::string text;
    // An exhausted stream leaves `text` empty, and the constructor then throws
    // `NumberFormatError`.
    stream >> std::quoted(text);
    return BigDecimal(text);
}

std::ostream& operator<<(std::ostream& stream, const BigDecimal& number) {
    return stream << number.toString();
}

} // namespace ruvid::framework
