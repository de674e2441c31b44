#pragma once

#include "framework/number/BigInteger.hpp"
#include "framework/number/DecimalContext.hpp"

#include <fmt/format.h>

#include <iosfwd>
#include <utility>

namespace ruvid::framework {

/// The number of every amount in the game: digits of any length times ten to the power of minus `scale`.
///
/// Sums, differences and quotients keep four significant digits and cut the rest, so 10000 + 5 is 10000, and
/// the order of the steps is part of every formula. Products are exact. The operators are the operations of
/// the same name without a context. Comparisons go by value; only `equals` tells 2.0 from 2.00.
///
/// Failures are thrown as `NumberError`.
class BigDecimal final {
public:
    static constexpr DecimalContext defMathContext{4, DecimalRounding::DOWN};
    static constexpr DecimalContext exact{0};

    static const BigDecimal ZERO;
    static const BigDecimal ONE;
    static const BigDecimal TEN;

    BigDecimal() = default;

    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) constexpr BigDecimal(Integer value) : m_unscaled(value) {}

    /// Takes the shortest decimal that reads back as `value`, so 0.1 is exactly one tenth.
    BigDecimal(double value);

    /// Reads "-12.5" or "1.234E+4".
    explicit BigDecimal(std::string_view text);

    explicit BigDecimal(BigInteger unscaled, std::int32_t scale = 0)
        : m_unscaled(std::move(unscaled)), m_scale(scale) {}

    /// For texts that come from outside: none when `text` is not a decimal.
    static std::optional<BigDecimal> tryParse(std::string_view text);

    [[nodiscard]] const BigInteger& unscaledValue() const { return m_unscaled; }
    [[nodiscard]] std::int32_t scale() const { return m_scale; }
    [[nodiscard]] int precision() const { return m_unscaled.digitCount(); }
    [[nodiscard]] int sign() const { return m_unscaled.sign(); }
    [[nodiscard]] bool isZero() const { return m_unscaled.isZero(); }
    [[nodiscard]] BigDecimal ulp() const { return BigDecimal(1, m_scale); }

    [[nodiscard]] BigDecimal add(const BigDecimal& other, DecimalContext context = defMathContext) const;
    /// Never exact: for that, `add` the negated amount.
    [[nodiscard]] BigDecimal subtract(const BigDecimal& other, DecimalContext context = defMathContext) const;
    [[nodiscard]] BigDecimal multiply(const BigDecimal& other, DecimalContext context = exact) const;
    [[nodiscard]] BigDecimal divide(const BigDecimal& divisor, DecimalContext context = defMathContext) const;
    [[nodiscard]] BigDecimal divide(const BigDecimal& divisor, DecimalRounding mode) const;
    [[nodiscard]] BigDecimal divide(const BigDecimal& divisor, std::int32_t scale,
                                    DecimalRounding mode) const;
    [[nodiscard]] BigDecimal divideToIntegralValue(const BigDecimal& divisor,
                                                   DecimalContext context = exact) const;
    [[nodiscard]] BigDecimal remainder(const BigDecimal& divisor, DecimalContext context = exact) const;
    [[nodiscard]] std::pair<BigDecimal, BigDecimal> divideAndRemainder(const BigDecimal& divisor,
                                                                       DecimalContext context = exact) const;

    [[nodiscard]] BigDecimal negate(DecimalContext context = exact) const;
    [[nodiscard]] BigDecimal abs(DecimalContext context = exact) const;
    [[nodiscard]] BigDecimal plus(DecimalContext context = exact) const { return round(context); }
    [[nodiscard]] BigDecimal round(DecimalContext context) const;

    [[nodiscard]] BigDecimal setScale(std::int64_t scale,
                                      DecimalRounding mode = DecimalRounding::UNNECESSARY) const;
    [[nodiscard]] BigDecimal movePointLeft(std::int64_t places) const;
    [[nodiscard]] BigDecimal movePointRight(std::int64_t places) const { return movePointLeft(-places); }
    [[nodiscard]] BigDecimal scaleByPowerOfTen(std::int64_t exponent) const;
    [[nodiscard]] BigDecimal stripTrailingZeros() const;

    /// -1, 0 or 1.
    [[nodiscard]] int compareTo(const BigDecimal& other, bool byMagnitude = false) const;
    [[nodiscard]] bool equals(const BigDecimal& other) const;
    [[nodiscard]] BigDecimal max(const BigDecimal& other) const { return *this >= other ? *this : other; }
    [[nodiscard]] BigDecimal min(const BigDecimal& other) const { return *this <= other ? *this : other; }

    /// The nearest double; an infinity beyond their range.
    [[nodiscard]] double toNumber() const;
    /// The integer part, saturating.
    [[nodiscard]] std::int32_t toInt() const;
    [[nodiscard]] std::int32_t toIntExact() const;
    [[nodiscard]] BigInteger toBigInteger() const { return setScale(0, DecimalRounding::DOWN).m_unscaled; }
    [[nodiscard]] BigInteger toBigIntegerExact() const { return setScale(0).m_unscaled; }

    /// The form in which amounts are stored: it reads back with the same digits and scale. The engineering
    /// form has an exponent that is a multiple of three.
    [[nodiscard]] std::string toString(bool engineering = false) const;
    [[nodiscard]] std::string toPlainString() const;

    /// The stored form as one quoted string of a stream.
    void writeExternal(std::ostream& stream) const;
    [[nodiscard]] static BigDecimal readExternal(std::istream& stream);

    BigDecimal operator-() const { return negate(); }
    friend BigDecimal operator+(const BigDecimal& a, const BigDecimal& b) { return a.add(b); }
    friend BigDecimal operator-(const BigDecimal& a, const BigDecimal& b) { return a.subtract(b); }
    friend BigDecimal operator*(const BigDecimal& a, const BigDecimal& b) { return a.multiply(b); }
    friend BigDecimal operator/(const BigDecimal& a, const BigDecimal& b) { return a.divide(b); }
    BigDecimal& operator+=(const BigDecimal& other) { return *this = add(other); }
    BigDecimal& operator-=(const BigDecimal& other) { return *this = subtract(other); }
    BigDecimal& operator*=(const BigDecimal& other) { return *this = multiply(other); }
    BigDecimal& operator/=(const BigDecimal& other) { return *this = divide(other); }

    friend bool operator==(const BigDecimal& a, const BigDecimal& b) { return a.compareTo(b) == 0; }
    friend std::weak_ordering operator<=>(const BigDecimal& a, const BigDecimal& b) {
        return a.compareTo(b) <=> 0;
    }

    friend std::ostream& operator<<(std::ostream& stream, const BigDecimal& number);

private:
    BigInteger m_unscaled;
    std::int32_t m_scale = 0;
};

} // namespace ruvid::framework

namespace ruvid {
using framework::BigDecimal;
}

template <>
struct fmt::formatter<ruvid::BigDecimal> : formatter<string_view> {
    auto format(const ruvid::BigDecimal& number, format_context& context) const {
        return formatter<string_view>::format(number.toString(), context);
    }
};
