/*
 * Does decimal arithmetic on an unscaled integer and a scale, so that 125 with scale 2 is 1.25.
 * Operations bring their operands to a common scale or work out the scale of the result, compute
 * on whole integers, and then round to the digits of the context. Rounding ends in one integer
 * division, whose remainder decides whether the last digit moves. Scales are 64-bit on the way and
 * are checked when a result is built. A context without a precision asks for the exact result.
 */
#include "framework/number/BigDecimal.hpp"

#include "platform/core/Numbers.hpp"

#include <algorithm>
#include <limits>

namespace ruvid::framework {

namespace {

using enum DecimalRounding;

/// Scales are worked out in 64 bits, and checked when they become part of a value.
using Scale = std::int64_t;
using Int32 = std::numeric_limits<std::int32_t>;

std::int32_t clamped(Scale scale) {
    return static_cast<std::int32_t>(std::clamp<Scale>(scale, Int32::min(), Int32::max()));
}

BigDecimal checked(BigInteger unscaled, Scale scale) {
    // Zero is worth the same at every scale, so its scale is clamped, while for other numbers a
    // clamped scale would change the value.
    if (scale != clamped(scale) && !unscaled.isZero())
        throw ArithmeticError(scale < 0 ? "Scale underflow" : "Scale overflow");
    return BigDecimal(std::move(unscaled), clamped(scale));
}

/// The number of digits before the point; 0 or less for a fraction.
Scale wholeDigits(const BigDecimal& number) {
    return Scale{number.precision()} - number.scale();
}

/// The digits of `number` at a scale that is not below its own.
BigInteger digitsAt(const BigDecimal& number, Scale scale) {
    return number.unscaledValue().timesPowerOfTen(scale - number.scale());
}

BigDecimal withoutZeros(BigInteger unscaled, Scale scale, Scale preferredScale) {
    // An odd number cannot end in 0, which saves a division. With a preferred scale of 0, 15.00
    // goes from 1500 at scale 2 over 150 to 15 at scale 0.
    while (scale > preferredScale && !unscaled.isZero() && !unscaled.isOdd()) {
        auto [tenth, lastDigit] = unscaled.divide(10);
        if (!lastDigit.isZero())
            break;
        unscaled = std::move(tenth);
        --scale;
    }
    return checked(std::move(unscaled), scale);
}

// Tells whether a quotient cut toward zero must move one unit away from it. It is asked only when
// there is a remainder. The sign comes separately because a quotient of 0 has lost it.
bool roundsAway(const BigInteger::Division& division, const BigInteger& divisor, int sign,
                DecimalRounding mode) {
    const auto againstHalf = [&] { return (division.remainder * 2).abs() <=> divisor.abs(); };
    switch (mode) {
    case UP:
        return true;
    case DOWN:
        return false;
    case CEILING:
        return sign > 0;
    case FLOOR:
        return sign < 0;
    case HALF_UP:
        return againstHalf() >= 0;
    case HALF_DOWN:
        return againstHalf() > 0;
    case HALF_EVEN:
        // A tie goes to the even neighbour: 25 / 10 stays 2, while 35 / 10 becomes 4.
        return division.quotient.isOdd() ? againstHalf() >= 0 : againstHalf() > 0;
    case UNNECESSARY:
        break;
    }
    throw ArithmeticError("Rounding necessary");
}

/// Every rounding passes through here. An exact quotient loses its trailing zeros down to `preferredScale`.
BigDecimal divideAndRound(const BigInteger& dividend, const BigInteger& divisor, Scale scale,
                          DecimalRounding mode, Scale preferredScale) {
    auto division = dividend.divide(divisor);
    if (division.remainder.isZero())
        return withoutZeros(std::move(division.quotient), scale, preferredScale);
    const int sign = dividend.sign() * divisor.sign();
    if (roundsAway(division, divisor, sign, mode))
        division.quotient = division.quotient + sign;
    // An inexact quotient keeps its scale, trailing zeros included, as they are digits that were
    // worked out.
    return checked(std::move(division.quotient), scale);
}

BigDecimal quotientAt(const BigDecimal& dividend, const BigDecimal& divisor, Scale scale,
                      DecimalRounding mode, Scale preferredScale) {
    // The side that needs it gets the zeros, so both stay integers. 1 / 8 at scale 3 has shift 3
    // and divides 1000 by 8; 12.345 / 1 at scale 1 has shift -2 and divides 12345 by 100.
    const Scale shift = scale + divisor.scale() - dividend.scale();
    return divideAndRound(dividend.unscaledValue().timesPowerOfTen(std::max<Scale>(shift, 0)),
                          divisor.unscaledValue().timesPowerOfTen(std::max<Scale>(-shift, 0)), scale, mode,
                          preferredScale);
}

/// Appends zeros, up to `preferredScale`, while the digits stay within `precision`.
BigDecimal padded(const BigDecimal& number, Scale preferredScale, int precision) {
    const Scale zeros = std::min<Scale>(precision - number.precision(), preferredScale - number.scale());
    return zeros > 0 ? number.setScale(number.scale() + zeros) : number;
}

BigDecimal exactSum(const BigDecimal& a, const BigDecimal& b) {
    const std::int32_t scale = std::max(a.scale(), b.scale());
    return BigDecimal(digitsAt(a, scale) + digitsAt(b, scale), scale);
}

/// An addend that lies wholly below the digits that the sum can keep only tips the rounding. One digit does
/// that as well, and spares us a number as long as the distance between the two.
BigDecimal condensed(const BigDecimal& fine, const BigDecimal& coarse, int precision) {
    // `lastKept` is the last scale the sum can keep, `leading` the scale of the first digit of
    // `fine`. For 10000 + 0.00001 at four digits these are 0 and 5, so 0.001 is added instead.
    // `fine` must not be zero, which `add` has ruled out.
    const Scale lastKept = std::max<Scale>(coarse.scale(), precision - wholeDigits(coarse));
    const Scale leading = 1 - wholeDigits(fine);
    return leading > lastKept + 2 ? checked(fine.sign(), lastKept + 3) : fine;
}

/// A quotient that ends at all has no more digits than this.
Scale longestQuotient(const BigDecimal& dividend, const BigDecimal& divisor) {
    // A divisor of d digits has fewer than 10d/3 factors of two, and each can cost the quotient
    // one more digit. For 1 / 8 the bound is 5 digits, and 0.125 needs 3.
    return dividend.precision() + (Scale{10} * divisor.precision() + 2) / 3;
}

BigDecimal atLeastScale(const BigDecimal& number, Scale scale) {
    return number.scale() < scale ? number.setScale(scale) : number;
}

BigDecimal exactQuotient(const BigDecimal& dividend, const BigDecimal& divisor) {
    try {
        // The precision here is never 0, so `divide` takes its rounding path and does not come
        // back here. For 1 / 3 a remainder is left after 5 digits, and UNNECESSARY throws.
        return dividend.divide(divisor,
                               DecimalContext(clamped(longestQuotient(dividend, divisor)), UNNECESSARY));
    } catch (const ArithmeticError&) {
        throw ArithmeticError("Non-terminating decimal expansion; no exact representable decimal result.");
    }
}

int compareMagnitudes(const BigDecimal& a, const BigDecimal& b) {
    if (a.isZero() || b.isZero())
        return b.isZero() - a.isZero();
    // Numbers of different length are settled without aligning them, which could take a huge power
    // of ten. 99.5 has two whole digits and 100 has three, so 99.5 is smaller.
    auto order = wholeDigits(a) <=> wholeDigits(b);
    if (order == 0) {
        const Scale scale = std::max(a.scale(), b.scale());
        order = digitsAt(a, scale).abs() <=> digitsAt(b, scale).abs();
    }
    return (order > 0) - (order < 0);
}

} // namespace

// With `constinit` these are set before any code runs, so initialisers of other statics can read
// them.
constinit const BigDecimal BigDecimal::ZERO = 0;
constinit const BigDecimal BigDecimal::ONE = 1;
constinit const BigDecimal BigDecimal::TEN = 10;

BigDecimal BigDecimal::add(const BigDecimal& other, DecimalContext context) const {
    if (context.isExact() || (isZero() && other.isZero()))
        return exactSum(*this, other);
    // A zero adds no digits but still counts for the scale: 2 + 0.00 is 2.00.
    if (isZero() || other.isZero())
        return padded((isZero() ? other : *this).round(context), std::max(m_scale, other.m_scale),
                      context.precision());
    const BigDecimal& coarse = m_scale <= other.m_scale ? *this : other;
    const BigDecimal& fine = m_scale <= other.m_scale ? other : *this;
    return exactSum(coarse, condensed(fine, coarse, context.precision())).round(context);
}

BigDecimal BigDecimal::subtract(const BigDecimal& other, DecimalContext context) const {
    // An exact context gives way to the default one, so 20000 - 1 is 19990 with either.
    return add(-other, context.isExact() ? defMathContext : context);
}

BigDecimal BigDecimal::multiply(const BigDecimal& other, DecimalContext context) const {
    BigDecimal product = checked(m_unscaled * other.m_unscaled, Scale{m_scale} + other.m_scale);
    return context.isExact() ? product : product.round(context);
}

BigDecimal BigDecimal::divide(const BigDecimal& divisor, DecimalContext context) const {
    if (divisor.isZero())
        throw ArithmeticError(isZero() ? "Division undefined" : "Division by zero");
    const std::int32_t preferredScale = clamped(Scale{m_scale} - divisor.m_scale);
    if (isZero())
        return BigDecimal(0, preferredScale);
    if (context.isExact())
        return atLeastScale(exactQuotient(*this, divisor), preferredScale);

    // Compares the digits alone, both read as 0.xxx. If those of the dividend are higher, the
    // quotient has one more whole digit: 8 / 1 starts at the units, 1 / 8 at the tenths.
    const bool leadsHigher = compareMagnitudes(BigDecimal(m_unscaled, precision()),
                                               BigDecimal(divisor.m_unscaled, divisor.precision())) > 0;
    const Scale scale = context.precision() - (wholeDigits(*this) - wholeDigits(divisor) + leadsHigher);
    // The final round catches a carry: 9999.9 / 1 rounded UP to four digits first gives 10000.
    return quotientAt(*this, divisor, scale, context.rounding(), preferredScale).round(context);
}

BigDecimal BigDecimal::divide(const BigDecimal& divisor, DecimalRounding mode) const {
    return divide(divisor, m_scale, mode);
}

BigDecimal BigDecimal::divide(const BigDecimal& divisor, std::int32_t scale, DecimalRounding mode) const {
    // With `scale` as the preferred scale no zeros are dropped, so 1 / 2 at scale 2 is 0.50.
    return quotientAt(*this, divisor, scale, mode, scale);
}

BigDecimal BigDecimal::divideToIntegralValue(const BigDecimal& divisor, DecimalContext context) const {
    const std::int32_t preferredScale = clamped(Scale{m_scale} - divisor.m_scale);
    // A zero divisor is never larger, so it passes on to `divide`, which throws.
    if (compareMagnitudes(*this, divisor) < 0)
        return BigDecimal(0, preferredScale);

    const int digits = context.isExact()
                           ? clamped(longestQuotient(*this, divisor) + std::abs(Scale{preferredScale}) + 2)
                           : context.precision();
    BigDecimal whole = divide(divisor, DecimalContext(digits, DOWN));
    // A negative scale means that the digits ran out above the units. If the divisor still fits
    // into what is left, the integer part needs more digits: 123456 / 1 at four digits gives
    // 123400 and leaves 56.
    if (!context.isExact() && whole.m_scale < 0 && compareMagnitudes(*this - whole * divisor, divisor) >= 0)
        throw ArithmeticError("Division impossible");
    // 7.5 / 2 is 3.75, cut to 3 here and returned as 3.0 by an exact context, since the preferred
    // scale is 1.
    if (whole.m_scale > 0)
        whole = whole.setScale(0, DOWN);
    whole = withoutZeros(whole.m_unscaled, whole.m_scale, preferredScale);
    return context.isExact() ? atLeastScale(whole, preferredScale) : padded(whole, preferredScale, digits);
}

BigDecimal BigDecimal::remainder(const BigDecimal& divisor, DecimalContext context) const {
    return divideAndRemainder(divisor, context).second;
}

std::pair<BigDecimal, BigDecimal> BigDecimal::divideAndRemainder(const BigDecimal& divisor,
                                                                 DecimalContext context) const {
    const BigDecimal whole = divideToIntegralValue(divisor, context);
    // The quotient is cut toward zero, so the remainder takes the sign of the dividend: -7 and 2
    // give -3 and -1.
    return {whole, *this - whole * divisor};
}

BigDecimal BigDecimal::negate(DecimalContext context) const {
    return BigDecimal(-m_unscaled, m_scale).round(context);
}

BigDecimal BigDecimal::abs(DecimalContext context) const {
    return BigDecimal(m_unscaled.abs(), m_scale).round(context);
}

BigDecimal BigDecimal::round(DecimalContext context) const {
    // 12345 at four digits has an excess of 1 and goes to scale -1, which is 12340 when rounded
    // DOWN.
    const int excess = context.isExact() ? 0 : precision() - context.precision();
    if (excess <= 0)
        return *this;
    // Rounding up may carry into a new digit, which the second round takes off.
    return setScale(Scale{m_scale} - excess, context.rounding()).round(context);
}

BigDecimal BigDecimal::setScale(std::int64_t scale, DecimalRounding mode) const {
    if (scale >= m_scale || isZero())
        return checked(digitsAt(*this, scale), scale);
    // Once all digits are gone, dropping further places rounds no differently.
    const Scale dropped = std::min<Scale>(m_scale - scale, precision() + 1);
    // 1.25 at scale 1 divides 125 by 10: HALF_UP gives 1.3, HALF_EVEN 1.2. The default mode throws
    // if a digit other than 0 would go.
    return divideAndRound(m_unscaled, BigInteger(1).timesPowerOfTen(dropped), scale, mode, scale);
}

BigDecimal BigDecimal::movePointLeft(std::int64_t places) const {
    // A negative scale is written out, so 5 moved by -2 places is 500 at scale 0.
    return atLeastScale(scaleByPowerOfTen(-places), 0);
}

BigDecimal BigDecimal::scaleByPowerOfTen(std::int64_t exponent) const {
    return checked(m_unscaled, m_scale - exponent);
}

BigDecimal BigDecimal::stripTrailingZeros() const {
    // Without a lower bound 1200 becomes 12 at scale -2. A zero keeps its scale.
    return withoutZeros(m_unscaled, m_scale, std::numeric_limits<Scale>::min());
}

int BigDecimal::compareTo(const BigDecimal& other, bool byMagnitude) const {
    if (byMagnitude)
        return compareMagnitudes(*this, other);
    if (sign() != other.sign())
        return sign() > other.sign() ? 1 : -1;
    // Among negative numbers the larger magnitude is the smaller number, hence the factor.
    return sign() * compareMagnitudes(*this, other);
}

bool BigDecimal::equals(const BigDecimal& other) const {
    return m_scale == other.m_scale && m_unscaled == other.m_unscaled;
}

std::int32_t BigDecimal::toInt() const {
    // The range is cut before the conversion, so a huge exponent is never written out as digits.
    return toInt32(min(Int32::max()).max(Int32::min()).toBigInteger().toInt64().value());
}

std::int32_t BigDecimal::toIntExact() const {
    // Throws if there is a fraction, while 2.0 passes as 2. Beyond the range `toInt` saturates and
    // no longer equals `whole`.
    const BigDecimal whole = m_scale > 0 ? setScale(0) : *this;
    if (whole != whole.toInt())
        throw ArithmeticError("Overflow");
    return whole.toInt();
}

} // namespace ruvid::framework
