#pragma once

#include "platform/core/Bytes.hpp"
#include "protocol/codec/FormatError.hpp"

#include <concepts>

namespace ruvid::protocol {

/// The number at the front of `bytes`, most significant byte first. Throws `FormatError` when it is cut off.
template <std::integral Number>
[[nodiscard]] Number readBigEndian(ByteView bytes) {
    if (bytes.size() < sizeof(Number))
        throw FormatError("Bad data format: the data ends inside a number.");
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes.first(sizeof(Number)))
        value = value << 8 | byte;
    return static_cast<Number>(value);
}

template <std::integral Number>
void appendBigEndian(Bytes& output, Number number) {
    for (int shift = 8 * (sizeof number - 1); shift >= 0; shift -= 8)
        output.push_back(static_cast<std::uint8_t>(number >> shift));
}

} // namespace ruvid::protocol
