#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ruvid::framework {

/// A whole number of any size: the digits of a `BigDecimal`.
///
/// Up to 38 digits, which covers the game's formulas, lie in the object itself and cost no allocation.
class BigInteger {
public:
    struct Division;

    BigInteger() = default;

    template <std::integral Integer>
    constexpr BigInteger(Integer value) : m_narrow(value) {}

    /// None unless `digits` is one or more decimal digits and nothing else.
    static std::optional<BigInteger> fromDigits(std::string_view digits);

    /// -1, 0 or 1.
    [[nodiscard]] int sign() const { return (m_narrow > 0) - (m_narrow < 0); }
    [[nodiscard]] bool isZero() const { return m_narrow == 0; }
    [[nodiscard]] bool isOdd() const;

    /// The number of decimal digits of the magnitude; 1 for zero.
    [[nodiscard]] int digitCount() const;

    /// The decimal digits of the magnitude.
    [[nodiscard]] std::string digits() const;

    /// None when the number does not fit.
    [[nodiscard]] std::optional<std::int64_t> toInt64() const;

    [[nodiscard]] BigInteger abs() const { return sign() < 0 ? -*this : *this; }

    /// Throws `ArithmeticError` rather than build a number that would fill the memory.
    [[nodiscard]] BigInteger timesPowerOfTen(std::int64_t exponent) const;

    /// The quotient is cut toward zero, so the remainder has the sign of this number.
    [[nodiscard]] Division divide(const BigInteger& divisor) const;

    BigInteger operator-() const;
    BigInteger operator+(const BigInteger& other) const;
    BigInteger operator-(const BigInteger& other) const { return *this + -other; }
    BigInteger operator*(const BigInteger& other) const;

    std::strong_ordering operator<=>(const BigInteger& other) const;
    bool operator==(const BigInteger& other) const { return std::is_eq(*this <=> other); }

private:
    __extension__ using Narrow = __int128;
    class Wide;

    static BigInteger of(Narrow value);

    /// The number itself; or only its sign, when it is held in `m_wide`.
    Narrow m_narrow = 0;
    std::shared_ptr<const Wide> m_wide;
};

struct BigInteger::Division {
    BigInteger quotient;
    BigInteger remainder;
};

} // namespace ruvid::framework
