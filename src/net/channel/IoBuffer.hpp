#pragma once

#include "platform/core/Bytes.hpp"

#include <bit>
#include <string>
#include <vector>

namespace ruvid::net {

/// Bytes with a position, for cutting a stream into frames that each begin with their length.
class IoBuffer {
public:
    IoBuffer() = default;

    /// `order` is that of the lengths.
    explicit IoBuffer(Bytes bytes, std::endian order = std::endian::big)
        : m_bytes(std::move(bytes)), m_order(order) {}

    /// A buffer around these very bytes, and an empty one. Both are big-endian.
    [[nodiscard]] static IoBuffer warp(Bytes&& bytes) { return IoBuffer(std::move(bytes)); }
    [[nodiscard]] static IoBuffer allocate() { return {}; }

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
    /// Throws `std::out_of_range` when there is none.
    ByteView takePrefixedData(std::size_t prefixLength);

    /// Moves past every frame that is whole, and gives them in order. Throws `protocol::FormatError` as
    /// `prefixedDataAvailable` does.
    std::vector<ByteView> takeWholeFrames(std::size_t prefixLength);

    /// As "00 0a ff".
    [[nodiscard]] std::string hexDump() const;

private:
    [[nodiscard]] ByteView rest() const;
    [[nodiscard]] std::size_t dataLength(std::size_t prefixLength) const;

    Bytes m_bytes;
    std::endian m_order = std::endian::big;
    std::size_t m_position = 0;
};

} // namespace ruvid::net
