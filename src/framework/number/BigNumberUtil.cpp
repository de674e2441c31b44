/*
 * Shortens a decimal to three digits and a unit, which `getSign` picks by the power of ten that
 * `print` has split off.
 */
#include "framework/number/BigNumberUtil.hpp"

#include <array>

namespace ruvid::framework {

namespace {

constexpr DecimalContext displayContext{3, DecimalRounding::FLOOR};
constexpr std::array namedUnits{"", "K", "M", "B", "T"};
constexpr int letters = 26;
constexpr int leastShownExponent = -6;

} // namespace

std::string BigNumberUtil::print(const BigDecimal& number, bool smallnumber) {
    // `FLOOR` takes a negative amount away from zero: -1.239 becomes -1.24.
    const BigDecimal rounded = number.stripTrailingZeros().round(displayContext);
    const std::int64_t leading = std::int64_t{rounded.precision()} - 1 - rounded.scale();
    if (rounded.isZero() || leading < leastShownExponent)
        return "0";

    // 12345 is rounded to 12300 with a leading exponent of 4, which is cut to 3: 12.3 and "K".
    const std::int64_t exponent = std::max<std::int64_t>(leading, 0) / 3 * 3;
    const BigDecimal mantissa = rounded.scaleByPowerOfTen(-exponent);
    const BigDecimal whole = mantissa.setScale(0, DecimalRounding::DOWN);
    const bool showsFraction = mantissa != whole && (exponent > 0 || (smallnumber && mantissa < 1));
    return (showsFraction ? mantissa : whole).toPlainString() + getSign(exponent);
}

std::string BigNumberUtil::getSign(std::int64_t exponent) {
    const std::int64_t group = std::max<std::int64_t>(exponent, 0) / 3;
    if (group < std::ssize(namedUnits))
        return namedUnits[group];

    std::string unit;
    // Counts in base 26 with at least two letters: exponent 15 leaves a rest of 0 and gives "aa",
    // 18 gives "ab", and a rest of 26 gives "ba".
    for (auto rest = group - std::ssize(namedUnits); rest > 0 || unit.size() < 2; rest /= letters)
        unit.insert(unit.begin(), static_cast<char>('a' + rest % letters));
    return unit;
}

} // namespace ruvid::framework
