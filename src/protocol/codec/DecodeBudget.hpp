#pragma once

#include <cstddef>

namespace ruvid::protocol {

/// The memory that one decoding may take for the lists of its records, in proportion to its input. An empty
/// record is two bytes on the wire and some hundreds in memory, so without a bound a reply or a table file of
/// nothing but empty records would claim hundreds of times its size.
///
/// Real messages and tables take some five bytes for a byte of input, the lists' spare room included.
class DecodeBudget {
public:
    static constexpr std::size_t perInputByte = 16;

    /// What a small message may always take, whatever its records.
    static constexpr std::size_t floor = 64 << 10;

    explicit DecodeBudget(std::size_t inputSize);

    /// Throws `FormatError` when the input has no more to give.
    void spend(std::size_t bytes);

private:
    std::size_t m_inputSize;
    std::size_t m_left;
};

} // namespace ruvid::protocol
