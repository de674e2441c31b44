/*
 * Converts the two 32-bit halves of an unsigned 64-bit number to and from bytes and floating-point
 * numbers, and to text.
 */
#include "protocol/Long.hpp"

#include "protocol/codec/BigEndian.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace ruvid::protocol {

namespace {

constexpr double halfRange = 4294967296.0;

std::uint32_t wrapToHalf(double number) {
    if (!std::isfinite(number))
        return 0;
    // The step through a signed integer lets a negative remainder wrap: -1 becomes 4294967295.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(number, halfRange)));
}

} // namespace

Long Long::read(ByteView bytes) {
    const auto high = readBigEndian<std::uint32_t>(bytes);
    return {high, readBigEndian<std::uint32_t>(bytes.subspan(sizeof high))};
}

void Long::write(Bytes& output) const {
    appendBigEndian(output, value());
}

Long Long::fromNumber(double number) {
    // 4294967301, which is 2^32 + 5, gives a high half of 1 and a low half of 5.
    return {wrapToHalf(std::floor(number / halfRange)), wrapToHalf(number)};
}

std::string Long::toString(int radix) const {
    if (radix < 2 || radix > 36)
        throw std::invalid_argument("A radix lies between 2 and 36.");
    // Radix 2 needs the most room, 64 digits.
    std::array<char, 64> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value(), radix).ptr};
}

} // namespace ruvid::protocol
