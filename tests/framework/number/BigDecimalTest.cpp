/*
 * Checks decimal arithmetic, its text and stream forms, its failures and the short display form of
 * large numbers. Results are mostly compared as text, because the scale is part of a result and
 * plain equality ignores it. Hand-picked cases cover the limits, and a table computed by Python's
 * decimal module covers the rounding modes with random operands.
 */
#include "framework/number/BigDecimal.hpp"

#include "framework/number/BigNumberUtil.hpp"
#include "framework/number/NumberText.hpp"

#include <gmock/gmock.h>

#include <cstdio>
#include <sstream>

namespace ruvid::framework {
namespace {

using enum DecimalRounding;
using D = BigDecimal;

// Compares texts because == would accept 2.0 for 2.00 and so miss a wrong scale.
void expectTexts(std::initializer_list<std::pair<D, std::string_view>> cases) {
    for (int row = 0; const auto& [number, text] : cases)
        EXPECT_EQ(number.toString(), text) << "row " << row++;
}

template <typename Error>
void expectFailure(const std::function<void()>& operation, const std::string& message) {
    // The whole message must match, so a changed wording fails as well as a changed error type.
    EXPECT_THAT(operation, testing::ThrowsMessage<Error>(testing::StrEq(message)));
}

TEST(BigDecimal, SumsAndQuotientsKeepFourDigitsAndProductsAll) {
    // The plain operators cut towards zero: 12345 gives 1.234E+4 and 1 - 100000 gives -9.999E+4.
    // An exact quotient keeps the scale of its operands where it can, so 1.000E+4 / 4 is 2.50E+3
    // rather than 2500.
    expectTexts({
        {D(12345) + 0, "1.234E+4"},
        {D(99999) - 1, "9.999E+4"},
        {D(9999) + 1, "1.000E+4"},
        {D("1.000E+4") + 5, "1.000E+4"},
        {D(1) - 100000, "-9.999E+4"},
        {D("1.234E+8") - 1, "1.233E+8"},
        {D(1.5) + 2.25, "3.75"},
        {D("0.00") + 5, "5.00"},
        {D(123456) + D("0.00"), "1.234E+5"},
        {D(2.5) - 2.5, "0.0"},
        {D(2) / 3, "0.6666"},
        {D(-1) / 3, "-0.3333"},
        {D(5) / 0.3, "16.66"},
        {D(6) / 3, "2"},
        {D(1) / 8, "0.125"},
        {D("1.000E+4") / 4, "2.50E+3"},
        {D(0) / 5, "0"},
        {D("1.234E+4") * 1.5, "18510"},
        {D(1.1051709180756477) * 500, "552.5854590378238500"},
        {D(0.1) + 0.2, "0.3"},
        {D(100000).subtract(260, D::exact), "9.974E+4"},
        {D(100000).add(-260, D::exact), "99740"},
    });
}

TEST(BigDecimal, ChangesScaleAndDividesInEveryWay) {
    // Without a scale of its own, a division given only a rounding mode keeps the dividend's: 10.0
    // / 3 rounded UP is 3.4. FLOOR goes towards negative infinity, so -999.9 at three digits
    // becomes -1.00E+3. The remainder takes the sign of the dividend.
    expectTexts({
        {D(-999.9).round(DecimalContext(3, FLOOR)), "-1.00E+3"},
        {D(2.5).setScale(0, HALF_EVEN), "2"},
        {D(3.5).setScale(0, HALF_EVEN), "4"},
        {D(1200000).stripTrailingZeros(), "1.2E+6"},
        {D("0.00").stripTrailingZeros(), "0.00"},
        {D(1.5).movePointRight(3), "1500"},
        {D(15).movePointLeft(3), "0.015"},
        {D(1).divide(32, D::exact), "0.03125"},
        {D("10.0").divide(3, UP), "3.4"},
        {D(-2).divide(3, 3, HALF_UP), "-0.667"},
        {D("1234567.5").divideToIntegralValue(2), "617283.0"},
        {D(100).divideToIntegralValue(7, DecimalContext(5)), "14"},
        {D(-17).remainder(5), "-2"},
    });
    EXPECT_EQ(D(-12.9).toInt(), -12);
    EXPECT_EQ(D("1.2E+3").toIntExact(), 1200);
}

TEST(BigDecimal, ComparesByValueWhileEqualsAlsoSeesTheScale) {
    EXPECT_EQ(D("2.0"), D("2.00"));
    EXPECT_FALSE(D("2.0").equals(D("2.00")));
    EXPECT_LT(D(-3), D(-2.5));
    // Passing true compares magnitudes, so -3 ranks above 2.
    EXPECT_EQ(D(0).compareTo(0.5, true), -1);
    EXPECT_EQ(D(-3).compareTo(2, true), 1);
}

TEST(BigDecimal, TextReadsBackUnchanged) {
    // The last two texts touch the 32-bit limits: -4.5E-2147483646 is -45 with a scale of
    // 2147483647, the largest that fits.
    for (const char* text :
         {"1.234E+4", "0.000001234", "-1.23E-7", "0E+3", "3.000E+4", "552.5854590378238500", "0",
          "-123456789012345678901234567890123456789012345.678", "1.3E+2147483647", "-4.5E-2147483646"})
        EXPECT_EQ(D(text).toString(), text);
    // Looser spellings are accepted too. An exponent with a sign but no digits counts as zero,
    // whereas a bare "1e" is an error.
    expectTexts({{D("00120"), "120"}, {D(".5"), "0.5"}, {D("+5."), "5"}, {D("1e-"), "1"}});

    // The exponent is kept to a multiple of three. Zero has no digits to shift, so its decimals
    // carry the scale: 0.00E+6 stands for scale -4, as 6 - 2 = 4.
    const std::pair<D, const char*> engineering[]{
        {D(1234, -1), "12.34E+3"}, {D(1, -5), "100E+3"}, {D(5, 7), "500E-9"},
        {D(0, -4), "0.00E+6"},     {D(0, -5), "0.0E+6"}, {D(1, -1), "10"},
    };
    for (const auto& [number, text] : engineering)
        EXPECT_EQ(number.toString(true), text);
    EXPECT_EQ(D("-1.2E-8").toPlainString(), "-0.000000012");
}

TEST(BigDecimal, TravelsThroughAStreamWithItsScale) {
    std::stringstream stream;
    const BigDecimal amounts[]{BigDecimal("3.000E+4"), BigDecimal("-0.50")};
    // Both amounts are written before either is read, so each read must stop exactly at the end of
    // its own number. A third read finds nothing left and throws.
    for (const BigDecimal& amount : amounts)
        amount.writeExternal(stream);
    for (const BigDecimal& amount : amounts)
        EXPECT_TRUE(BigDecimal::readExternal(stream).equals(amount)) << amount;
    EXPECT_THROW((void)BigDecimal::readExternal(stream), NumberFormatError);
}

TEST(BigDecimal, DoublesTravelAsTheirShortestText) {
    // Exponents appear from 1e21 upwards and below 1e-6; between those limits the digits are
    // padded with zeros. Each text must read back to the very same double.
    const std::pair<double, const char*> cases[]{
        {0, "0"},
        {-0.0, "0"},
        {100000, "100000"},
        {-1234.5, "-1234.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "100000000000000000000"},
        {1.2345678901234568e20, "123456789012345680000"},
        {1e21, "1e+21"},
        {1.5e300, "1.5e+300"},
        {-1.2345678901234567e-6, "-0.0000012345678901234567"},
        {5e-7, "5e-7"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(numberToString(number), text);
        EXPECT_TRUE(D(number).equals(D(text))) << text;
        EXPECT_EQ(D(number).toNumber(), number);
    }
    EXPECT_EQ(D("-1E+400").toNumber(), -INFINITY);
    EXPECT_EQ(D("1E-400").toNumber(), 0);
}

TEST(BigDecimal, SaysWhyItFails) {
    // Each message ends with the offending text. In the last row the one decimal pushes the scale
    // to 2147483648, one past the 32-bit limit.
    const std::pair<std::string, std::string> texts[]{
        {"", "Zero length BigDecimal"},
        {"12a", "Illegal BigDecimal format: "},
        {"1.2.3", "Illegal BigDecimal format: "},
        {"-", "Illegal BigDecimal format: "},
        {"e5", "Illegal BigDecimal format: "},
        {"1e5.5", "Illegal BigDecimal format: "},
        {"1e", "Zero length BigDecimal exponent: "},
        {"1e5x", "Invalid exponent digit: "},
        {"1e2147483648", "Exponent out of range: "},
        {"13E2147483647", "Exponent out of range: "},
        {"0.1e-2147483647", "Scale out of range: "},
    };
    for (const auto& row : texts)
        expectFailure<NumberFormatError>([&] { (void)D(row.first); }, row.second + row.first);

    expectFailure<NumberArgumentError>([] { (void)D(std::nan("")); }, "Illegal NaN parameter");
    expectFailure<NumberArgumentError>([] { (void)D(HUGE_VAL); }, "Illegal infinite parameter");

    // The integral quotient of 123456 and 7 is 17636, five digits where two are allowed, so the
    // division is refused rather than rounded. Multiplying the two huge powers would need a scale
    // of -4000000000, which does not fit 32 bits.
    const std::pair<std::function<void()>, std::string> operations[]{
        {[] { D(1) / 0; }, "Division by zero"},
        {[] { D(0) / 0; }, "Division undefined"},
        {[] { (void)D(1.5).setScale(0); }, "Rounding necessary"},
        {[] { (void)D(1).divide(3, D::exact); },
         "Non-terminating decimal expansion; no exact representable decimal result."},
        {[] { (void)D(123456).divideToIntegralValue(7, DecimalContext(2)); }, "Division impossible"},
        {[] { D("1E+2000000000") * D("1E+2000000000"); }, "Scale underflow"},
        {[] { (void)D(3e9).toIntExact(); }, "Overflow"},
    };
    for (const auto& [operation, message] : operations)
        expectFailure<ArithmeticError>(operation, message);
}

TEST(BigDecimal, AnEnormousExponentCostsNothing) {
    // Aligning these two would take billions of digits, so a sum has to be settled without writing
    // them out. The tiny operand still counts: taking it from 1E+2000000000 leaves slightly less,
    // which is cut to 9.999E+1999999999.
    const D huge("1E+2000000000");
    const D tiny("1E-2000000000");
    expectTexts({
        {huge + 1, "1.000E+2000000000"},
        {huge - tiny, "9.999E+1999999999"},
        {D("1.000E+4") - tiny, "9999"},
        {huge + D("0E-2000000000"), "1.000E+2000000000"},
        {tiny.setScale(0, UP), "1"},
    });
    // The exponent is 3 * 666666666 + 2, which gives 100 and unit 666666666. K, M, B and T are
    // units 1 to 4 and letters start at 5, so 666666661 written in base 26 with a as zero is
    // cecwnhl.
    EXPECT_EQ(BigNumberUtil::print(huge), "100cecwnhl");
    EXPECT_EQ(BigNumberUtil::print(tiny, true), "0");
    // A value too large for an int is clamped here, while toIntExact throws.
    EXPECT_EQ(huge.toInt(), INT32_MAX);
    // The exact sum would need every digit, so it must fail instead of trying to build it.
    EXPECT_THROW((void)huge.add(1, D::exact), ArithmeticError);
}

/// Prints "a operation b precision mode result". The lengths straddle 64 bits, 128 bits and GMP.
constexpr const char* referenceArithmetic = R"(python3 - <<'END'
import decimal, random
random.seed(7)
modes = "UP DOWN CEILING FLOOR HALF_UP HALF_DOWN HALF_EVEN".split()
def number():
    alphabet = random.choice(["0123456789", "0123456789", "09", "05", "9"])
    digits = "".join(random.choices(alphabet, k=random.choice([1, 2, 3, 4, 5, 9, 18, 19, 20, 37, 38, 39, 60])))
    return decimal.Decimal(f"{random.choice('+-')}{digits}E{random.randint(-4, 4) * random.choice([1, 1, 12])}")
for _ in range(600):
    for index, mode in enumerate(modes):
        for name in ["add", "subtract", "multiply", "divide"]:
            a, b, precision = number(), number(), random.choice([1, 3, 4, 4, 17, 38, 45])
            if b or name != "divide":
                print(a, name, b, precision, index, getattr(decimal.Context(precision, "ROUND_" + mode), name)(a, b))
END)";

std::string outputOf(const char* command) {
    // The deleter closes the pipe on every way out, including an exception while the text grows.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command, "r"), pclose);
    std::string output;
    // Kept as an int because EOF must stay distinct from every byte value.
    for (int character = 0; (character = std::fgetc(pipe.get())) != EOF;)
        output += static_cast<char>(character);
    return output;
}

TEST(BigDecimal, AgreesWithAnIndependentArithmeticInEveryRoundingMode) {
    // The type of the map picks the overload that takes a context from those sharing each name.
    const std::map<std::string, D (D::*)(const D&, DecimalContext) const> operations{
        {"add", &D::add}, {"subtract", &D::subtract}, {"multiply", &D::multiply}, {"divide", &D::divide}};

    std::istringstream table(outputOf(referenceArithmetic));
    std::string a, name, b, expected;
    int rows = 0;
    for (int precision = 0, mode = 0; table >> a >> name >> b >> precision >> mode >> expected; ++rows) {
        // The mode is a position in the script's list, so the enumerators must keep that order,
        // from UP as 0 to HALF_EVEN as 6.
        const DecimalContext context(precision, static_cast<DecimalRounding>(mode));
        // The expected text is read and printed again, so only value and scale count, not how
        // Python lays out its numbers.
        ASSERT_EQ((D(a).*operations.at(name))(D(b), context).toString(), D(expected).toString())
            << a << ' ' << name << ' ' << b << " to " << precision << " digits in mode " << mode;
    }
    // The script makes 600 * 7 * 4 = 16800 attempts and skips divisions by zero. The floor catches
    // a missing interpreter or a table that stops being readable early, which would otherwise pass
    // with few or no rows.
    EXPECT_GT(rows, 16000);
}

TEST(BigNumberUtil, ShowsThreeDigitsAndAUnit) {
    // A row with two entries expects the same text with and without the fraction, since the third
    // defaults to the second.
    struct Case {
        const char* number;
        const char* shown;
        const char* withFraction = shown;
    };
    // Numbers are cut to three digits towards negative infinity: 999999 shows 999K, but -12345
    // shows -12.4K and -999.9 becomes -1K. A fraction below one thousand is then dropped towards
    // zero, so -12.5 shows -12. After zz the letters go on with baa, because a counts as zero:
    // 1e2043 is unit 681, and 681 - 5 = 676 = 26 * 26.
    const Case cases[]{
        {"0.00", "0"},
        {"0E+3", "0"},
        {"0.5", "0", "0.5"},
        {"0.001234", "0", "0.00123"},
        {"1e-6", "0", "0.000001"},
        {"12.5", "12"},
        {"120", "120"},
        {"999.9", "999"},
        {"1000.5", "1K"},
        {"12345", "12.3K"},
        {"100000", "100K"},
        {"999999", "999K"},
        {"1200000", "1.2M"},
        {"1201000", "1.20M"},
        {"1e9", "1B"},
        {"1.5e12", "1.5T"},
        {"9.99e17", "999aa"},
        {"1e90", "1az"},
        {"1e100", "10bc"},
        {"1e2040", "1zz"},
        {"1e2043", "1baa"},
        {"-12.5", "-12", "-12.5"},
        {"-0.5", "0", "-0.5"},
        {"-12345", "-12.4K"},
        {"-999.9", "-1K"},
        {"3.000E+4", "30K"},
    };
    for (const auto& [number, shown, withFraction] : cases) {
        EXPECT_EQ(BigNumberUtil::print(number), shown);
        EXPECT_EQ(BigNumberUtil::print(number, true), withFraction);
    }
}

} // namespace
} // namespace ruvid::framework
