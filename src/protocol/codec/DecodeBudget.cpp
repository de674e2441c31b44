/*
 * Charges list growth to one allowance per decoding, shared by nested records.
 */
#include "protocol/codec/DecodeBudget.hpp"

#include "protocol/codec/FormatError.hpp"

#include <fmt/format.h>

namespace ruvid::protocol {

// For 100 bytes of input: 65536 + 1600 = 67136.
DecodeBudget::DecodeBudget(std::size_t inputSize)
    : m_inputSize(inputSize), m_left(floor + perInputByte * inputSize) {}

void DecodeBudget::spend(std::size_t bytes) {
    // Tested first, because the unsigned remainder would wrap below zero.
    if (bytes > m_left)
        throw FormatError(fmt::format("Bad data format: {} bytes hold too many records.", m_inputSize));
    m_left -= bytes;
}

} // namespace ruvid::protocol
