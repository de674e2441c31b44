#pragma once

#include "platform/core/Bytes.hpp"

#include <string>

namespace ruvid::protocol {

/// The unsigned 64-bit identity of a player in the chat.
struct Long {
    std::uint32_t high = 0;
    std::uint32_t low = 0;

    /// Nobody: the sender of the system's own lines.
    [[nodiscard]] static constexpr Long empty() { return {}; }

    /// From the first eight bytes, most significant first. Throws `FormatError` when there are fewer.
    [[nodiscard]] static Long read(ByteView bytes);
    void write(Bytes& output) const;

    /// Drops the fraction; each half wraps around.
    [[nodiscard]] static Long fromNumber(double number);
    [[nodiscard]] double toNumber() const { return static_cast<double>(value()); }

    [[nodiscard]] std::uint64_t value() const { return std::uint64_t{high} << 32 | low; }

    /// Throws `std::invalid_argument` for a radix outside 2 to 36.
    [[nodiscard]] std::string toString(int radix = 10) const;
    [[nodiscard]] std::string toHex() const { return toString(16); }

    [[nodiscard]] bool isEqual(const Long& other) const { return *this == other; }
    bool operator==(const Long&) const = default;
};

} // namespace ruvid::protocol
