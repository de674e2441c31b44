#pragma once

#include "platform/core/Bytes.hpp"

#include <string>

namespace ruvid::net {

/// Bytes with a position, for cutting a stream into frames that each begin with a big-endian length.
class IoBuffer {
public:
    IoBuffer() = default;
    explicit IoBuffer(Bytes bytes) : m_bytes(std::move(bytes)) {}

    [[nodiscard]] ByteView byteArray() const { return m_bytes; }
    [[nodiscard]] std::size_t position() const { return m_position; }
    void setPosition(std::size_t position) { m_position = position; }
    void flip() { m_position = 0; }

    [[nodiscard]] std::size_t remaining() const { return rest().size(); }
    [[nodiscard]] bool hasRemaining() const { return !rest().empty(); }

    /// Writes all of `other` at the position, which moves past it.
    void putBuffer(const IoBuffer& other);

    /// Whether a length of 1, 2 or 4 bytes lies at the position, and that many bytes behind it.
    /// Throws `protocol::FormatError` when a length of 4 bytes is negative.
    [[nodiscard]] bool prefixedDataAvailable(std::size_t prefixLength) const;

    /// Moves past the frame that is available, and gives it without its length.
    ByteView takePrefixedData(std::size_t prefixLength);

    /// As "00 0a ff".
    [[nodiscard]] std::string hexDump() const;

private:
    [[nodiscard]] ByteView rest() const;
    [[nodiscard]] std::size_t dataLength(std::size_t prefixLength) const;

    Bytes m_bytes;
    std::size_t m_position = 0;
};

namespace ByteArrayUtils {

/// Two lower-case digits for each byte, with `split` between them.
[[nodiscard]] std::string toHexString(ByteView bytes, std::string_view split = {});

} // namespace ByteArrayUtils

} // namespace ruvid::net
