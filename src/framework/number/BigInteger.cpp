/*
 * Computes with whole numbers held in one of two forms: a 128-bit integer up to 38 digits, and a
 * GMP number beyond. Addition, multiplication and division use the narrow form where they can and
 * go to `Wide` otherwise. What `Wide` computes leaves through `release`, which makes it narrow
 * again if it fits, so that a value has one form; the comparison relies on this. Copies of a
 * number share its wide part, which is therefore constant once `release` has handed it out.
 */
#include "framework/number/BigInteger.hpp"

#include "framework/number/NumberError.hpp"

#include <fmt/format.h>
#include <gmp.h>

#include <algorithm>
#include <array>
#include <bit>

namespace ruvid::framework {

namespace {

__extension__ using Signed = __int128;
__extension__ using Magnitude = unsigned __int128;

// 10^38 is below 2^127, so a number of 38 digits fits with either sign.
constexpr int narrowDigits = 38;
constexpr std::int64_t greatestPowerOfTen = 100'000;

constexpr auto powersOfTen = [] {
    std::array<Magnitude, narrowDigits + 1> powers{1};
    for (std::size_t index = 1; index < powers.size(); ++index)
        powers[index] = powers[index - 1] * 10;
    return powers;
}();

Magnitude magnitudeOf(Signed value) {
    // Negated as unsigned, since the least signed value has no positive counterpart.
    return value < 0 ? -static_cast<Magnitude>(value) : static_cast<Magnitude>(value);
}

bool isNarrow(Signed value) {
    return magnitudeOf(value) < powersOfTen[narrowDigits];
}

bool fitsInt64(Signed value) {
    // -2^63 does not pass, so the 64-bit quotient in `divide` cannot overflow on a divisor of -1.
    return magnitudeOf(value) >> 63 == 0;
}

int countDigits(Magnitude magnitude) {
    const auto high = static_cast<std::uint64_t>(magnitude >> 64);
    const auto low = static_cast<std::uint64_t>(magnitude);
    const auto bits = static_cast<int>(high ? 64 + std::bit_width(high) : std::bit_width(low));
    // 1233 / 4096 is just below the decimal logarithm of 2, so the guess is right or one too low.
    const int guess = bits * 1233 >> 12;
    // 999 and 1000 both have 10 bits and the guess 3; the comparison with 10^3 tells 3 digits from
    // 4. Zero has no bits and gets its 1 from `max`.
    return std::max(1, guess + (magnitude >= powersOfTen[guess]));
}

} // namespace

/// A number in GMP's hands.
class BigInteger::Wide {
public:
    Wide() { mpz_init(value); }
    // A copy would share GMP's memory, and both destructors would free it.
    Wide(const Wide&) = delete;
    Wide& operator=(const Wide&) = delete;
    ~Wide() { mpz_clear(value); }

    explicit Wide(const BigInteger& number) : Wide() {
        if (number.m_wide) {
            mpz_set(value, number.m_wide->value);
            return;
        }
        const Magnitude magnitude = magnitudeOf(number.m_narrow);
        mpz_import(value, 1, 1, sizeof magnitude, 0, 0, &magnitude);
        if (number.sign() < 0)
            mpz_neg(value, value);
    }

    static BigInteger apply(void (*operation)(mpz_ptr, mpz_srcptr, mpz_srcptr), const BigInteger& left,
                            const BigInteger& right) {
        Wide result(left);
        operation(result.value, result.value, Wide(right).value);
        return result.release();
    }

    /// The number in its one proper form: narrow if it fits.
    BigInteger release() {
        const int sign = mpz_sgn(value);
        // Below 2^127 the magnitude fits the one 16-byte word that `mpz_export` may write here.
        // Zero exports nothing and keeps the initial 0.
        if (mpz_sizeinbase(value, 2) < 128) {
            Magnitude magnitude = 0;
            mpz_export(&magnitude, nullptr, 1, sizeof magnitude, 0, 0, value);
            if (magnitude < powersOfTen[narrowDigits])
                return of(sign * static_cast<Signed>(magnitude));
        }
        auto wide = std::make_shared<Wide>();
        // Takes the number over without copying and leaves this object at zero, so `release` is
        // good for one call. The digits are counted before the new object is shared as constant.
        mpz_swap(wide->value, value);
        wide->digitCount = wide->count();
        // The sign goes into `m_narrow`, where `sign` and `isZero` read it for both forms.
        BigInteger number(sign);
        number.m_wide = std::move(wide);
        return number;
    }

    mpz_t value;
    int digitCount = 0;

private:
    [[nodiscard]] int count() const {
        // GMP's answer may be one too high.
        const auto guess = mpz_sizeinbase(value, 10);
        Wide least;
        mpz_ui_pow_ui(least.value, 10, guess - 1);
        return static_cast<int>(guess) - (mpz_cmpabs(value, least.value) < 0);
    }
};

BigInteger BigInteger::of(Narrow value) {
    BigInteger number;
    number.m_narrow = value;
    return number;
}

std::optional<BigInteger> BigInteger::fromDigits(std::string_view digits) {
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // The size counts leading zeros too, so a long text may hold a small number; `release` makes
    // that narrow again.
    if (digits.size() > narrowDigits) {
        Wide wide;
        mpz_set_str(wide.value, std::string(digits).c_str(), 10);
        return wide.release();
    }
    Narrow value = 0;
    for (const char digit : digits)
        value = value * 10 + (digit - '0');
    return of(value);
}

bool BigInteger::isOdd() const {
    return m_wide ? mpz_tstbit(m_wide->value, 0) : m_narrow % 2 != 0;
}

int BigInteger::digitCount() const {
    return m_wide ? m_wide->digitCount : countDigits(magnitudeOf(m_narrow));
}

std::string BigInteger::digits() const {
    if (!m_wide)
        return fmt::format("{}", magnitudeOf(m_narrow));
    std::string text(mpz_sizeinbase(m_wide->value, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, m_wide->value);
    return text.substr(sign() < 0, m_wide->digitCount);
}

std::optional<std::int64_t> BigInteger::toInt64() const {
    // Without the first test a wide number would come out as its sign.
    if (m_wide || !fitsInt64(m_narrow))
        return std::nullopt;
    return static_cast<std::int64_t>(m_narrow);
}

BigInteger BigInteger::timesPowerOfTen(std::int64_t exponent) const {
    if (exponent == 0 || isZero())
        return *this;
    // `exponent` must not be negative, as it indexes the table. 12 * 10^36 has 38 digits and stays
    // narrow. A wide number has over 38 digits, which makes the bound negative and sends it on.
    if (exponent <= narrowDigits - digitCount())
        return of(m_narrow * static_cast<Narrow>(powersOfTen[exponent]));
    // The limit grows with the digits: a 5-digit number takes exponents up to 100005.
    if (exponent > greatestPowerOfTen + digitCount())
        throw ArithmeticError("Overflow");
    Wide result;
    mpz_ui_pow_ui(result.value, 10, exponent);
    mpz_mul(result.value, result.value, Wide(*this).value);
    return result.release();
}

BigInteger::Division BigInteger::divide(const BigInteger& divisor) const {
    if (divisor.isZero())
        throw ArithmeticError("Division by zero");
    if (m_wide || divisor.m_wide) {
        Wide quotient;
        Wide remainder(*this);
        mpz_tdiv_qr(quotient.value, remainder.value, remainder.value, Wide(divisor).value);
        return {quotient.release(), remainder.release()};
    }
    // The processor divides 64 bits by itself; 128 take a library call.
    const Narrow quotient =
        fitsInt64(m_narrow) && fitsInt64(divisor.m_narrow)
            ? static_cast<std::int64_t>(m_narrow) / static_cast<std::int64_t>(divisor.m_narrow)
            : m_narrow / divisor.m_narrow;
    // -7 by 2 gives -3, and the remainder is -7 - (-3 * 2) = -1.
    return {of(quotient), of(m_narrow - quotient * divisor.m_narrow)};
}

BigInteger BigInteger::operator-() const {
    return m_wide ? Wide::apply(mpz_sub, 0, *this) : of(-m_narrow);
}

BigInteger BigInteger::operator+(const BigInteger& other) const {
    Narrow sum = 0;
    // Two checks are needed: the sum may overflow 128 bits, or fit them and still pass 38 digits,
    // as 10^38 - 1 plus 1 does.
    if (!m_wide && !other.m_wide && !__builtin_add_overflow(m_narrow, other.m_narrow, &sum) && isNarrow(sum))
        return of(sum);
    return Wide::apply(mpz_add, *this, other);
}

BigInteger BigInteger::operator*(const BigInteger& other) const {
    Narrow product = 0;
    if (!m_wide && !other.m_wide && !__builtin_mul_overflow(m_narrow, other.m_narrow, &product) &&
        isNarrow(product))
        return of(product);
    return Wide::apply(mpz_mul, *this, other);
}

std::strong_ordering BigInteger::operator<=>(const BigInteger& other) const {
    if (!m_wide && !other.m_wide)
        return m_narrow <=> other.m_narrow;
    if (m_wide && other.m_wide)
        return mpz_cmp(m_wide->value, other.m_wide->value) <=> 0;
    // A wide number lies beyond every narrow one.
    return m_wide ? sign() <=> 0 : 0 <=> other.sign();
}

} // namespace ruvid::framework
