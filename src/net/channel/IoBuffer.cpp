/*
 * Cuts bytes into frames that begin with their length, moving one position forward. dataLength
 * reads the prefix, prefixedDataAvailable compares it with what remains, and takePrefixedData
 * steps over the frame. The frames are views into m_bytes, so they hold only while the buffer
 * lives and its bytes are left alone.
 */
#include "net/channel/IoBuffer.hpp"

#include "net/channel/ByteArrayUtils.hpp"
#include "protocol/codec/BigEndian.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace ruvid::net {

namespace {

template <std::integral Number>
Number peek(ByteView bytes, std::endian order) {
    // Little-endian digits are reversed so that one reader serves both orders: 2a 00 becomes 00
    // 2a, which is 42.
    std::array<std::uint8_t, sizeof(Number)> digits{};
    std::ranges::copy(bytes.first(digits.size()), digits.begin());
    if (order == std::endian::little)
        std::ranges::reverse(digits);
    return protocol::readBigEndian<Number>(digits);
}

} // namespace

void IoBuffer::putBuffer(const IoBuffer& other) {
    const std::size_t count = other.m_bytes.size();
    m_bytes.resize(std::max(m_bytes.size(), m_position + count));
    // Copying from the back lets a buffer be put into itself at a later position without
    // overwriting bytes still to be copied.
    std::ranges::copy_backward(other.byteArray().first(count), m_bytes.data() + m_position + count);
    m_position += count;
}

bool IoBuffer::prefixedDataAvailable(std::size_t prefixLength) const {
    // The first test guards the other two, since the subtraction would wrap and the prefix could
    // not be read. With a prefix of 4 that says 3 and 6 bytes remaining, 6 - 4 = 2 is too few.
    return remaining() >= prefixLength && remaining() - prefixLength >= dataLength(prefixLength);
}

ByteView IoBuffer::takePrefixedData(std::size_t prefixLength) {
    if (!prefixedDataAvailable(prefixLength))
        throw std::out_of_range("No whole frame lies at the position.");
    const ByteView data = rest().subspan(prefixLength, dataLength(prefixLength));
    m_position += prefixLength + data.size();
    return data;
}

std::vector<ByteView> IoBuffer::takeWholeFrames(std::size_t prefixLength) {
    std::vector<ByteView> frames;
    while (prefixedDataAvailable(prefixLength))
        frames.push_back(takePrefixedData(prefixLength));
    return frames;
}

std::string IoBuffer::hexDump() const {
    return ByteArrayUtils::toHexString(m_bytes, " ");
}

ByteView IoBuffer::rest() const {
    // setPosition accepts a position past the end, which counts here as nothing remaining.
    return byteArray().subspan(std::min(m_position, m_bytes.size()));
}

std::size_t IoBuffer::dataLength(std::size_t prefixLength) const {
    if (prefixLength == sizeof(std::uint8_t))
        return peek<std::uint8_t>(rest(), m_order);
    if (prefixLength == sizeof(std::uint16_t))
        return peek<std::uint16_t>(rest(), m_order);
    if (prefixLength != sizeof(std::int32_t))
        throw std::invalid_argument(fmt::format("prefixLength: {}", prefixLength));

    const auto length = peek<std::int32_t>(rest(), m_order);
    if (length < 0)
        throw protocol::FormatError(fmt::format("dataLength: {}", length));
    return static_cast<std::size_t>(length);
}

} // namespace ruvid::net
