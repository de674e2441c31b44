#pragma once

#include "platform/core/Bytes.hpp"
#include "protocol/codec/FormatError.hpp"

namespace ruvid::protocol {

enum class WireType { Varint = 0, Fixed64 = 1, Delimited = 2, Fixed32 = 5 };

/// What precedes every value on the wire.
struct WireTag {
    std::uint64_t number;
    WireType type;
};

/// Takes Protocol Buffers values off the front of some bytes. Whatever is malformed throws `FormatError`.
class WireReader {
public:
    explicit WireReader(ByteView bytes) : m_rest(bytes) {}

    [[nodiscard]] bool atEnd() const { return m_rest.empty(); }

    WireTag readTag();
    std::int32_t readInt32();
    std::int64_t readInt64();
    double readDouble();
    ByteView readDelimited();
    void skip(WireType type);

private:
    std::uint64_t readVarint();
    ByteView take(std::uint64_t count);

    ByteView m_rest;
};

/// Appends tagged Protocol Buffers values to some bytes.
class WireWriter {
public:
    explicit WireWriter(Bytes& output) : m_output(output) {}

    void writeInteger(int number, std::int64_t value);
    void writeDouble(int number, double value);
    void writeDelimited(int number, ByteView bytes);

private:
    void writeTag(int number, WireType type);
    void writeVarint(std::uint64_t value);

    Bytes& m_output;
};

} // namespace ruvid::protocol
