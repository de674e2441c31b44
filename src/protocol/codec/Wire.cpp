/*
 * Reads and writes single values of the Protocol Buffers wire format. The reader keeps a view of
 * what is still unread, and each read moves its front forward through `take`, which checks the
 * length first. The writer appends to the caller's buffer, a tag before each value. Tags, integers
 * and lengths all travel as varints.
 */
#include "protocol/codec/Wire.hpp"

#include <fmt/format.h>
#include <google/protobuf/io/coded_stream.h>

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace ruvid::protocol {

using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;

namespace {

// A byte carries 7 bits, so 64 bits need ten bytes.
constexpr std::size_t longestVarint = 10;
constexpr int wireTypeBits = 3;

[[noreturn]] void fail(std::string_view reason) {
    throw FormatError(fmt::format("Bad data format: {}.", reason));
}

} // namespace

WireTag WireReader::readTag() {
    const std::uint64_t tag = readVarint();
    // 26 splits into number 3 and type 2, Delimited. Types outside the enumeration pass here and
    // fail in `skip`.
    return {tag >> wireTypeBits, static_cast<WireType>(tag % (1U << wireTypeBits))};
}

std::int32_t WireReader::readInt32() {
    // A negative number arrives sign-extended to 64 bits, so it is read whole and then checked: -1
    // passes, 2147483648 throws.
    const std::int64_t value = readInt64();
    if (!std::in_range<std::int32_t>(value))
        fail("a number does not fit its 32-bit field");
    return static_cast<std::int32_t>(value);
}

std::int64_t WireReader::readInt64() {
    return static_cast<std::int64_t>(readVarint());
}

double WireReader::readDouble() {
    std::uint64_t bits = 0;
    // `take` throws when fewer than eight bytes are left, so the library call stays within the
    // input.
    CodedInputStream::ReadLittleEndian64FromArray(take(sizeof bits).data(), &bits);
    return std::bit_cast<double>(bits);
}

ByteView WireReader::readDelimited() {
    // The result is a view into the input, not a copy.
    return take(readVarint());
}

void WireReader::skip(WireType type) {
    switch (type) {
    case WireType::Varint:
        readVarint();
        return;
    case WireType::Fixed64:
        take(sizeof(std::uint64_t));
        return;
    case WireType::Delimited:
        readDelimited();
        return;
    case WireType::Fixed32:
        take(sizeof(std::uint32_t));
        return;
    }
    fail(fmt::format("wire type {} is not supported", static_cast<int>(type)));
}

std::uint64_t WireReader::readVarint() {
    // The cap at ten bytes also keeps the size within `int`, however long the input is.
    CodedInputStream stream(m_rest.data(), static_cast<int>(std::min(m_rest.size(), longestVarint)));
    std::uint64_t value = 0;
    if (!stream.ReadVarint64(&value))
        fail("a number has no end");

    // The library drops the bits beyond the 64th without a word.
    const ByteView bytes = take(stream.CurrentPosition());
    // Nine bytes carry 63 bits, which leaves one bit for the tenth: it may be 0 or 1.
    if (bytes.size() == longestVarint && bytes.back() > 1)
        fail("a number has more than 64 bits");
    return value;
}

ByteView WireReader::take(std::uint64_t count) {
    if (count > m_rest.size())
        fail("the data ends inside a field");
    // With five bytes left and a count of 2, `m_rest` keeps the last three and the first two are
    // returned.
    return std::exchange(m_rest, m_rest.subspan(count)).first(count);
}

void WireWriter::writeInteger(int number, std::int64_t value) {
    writeTag(number, WireType::Varint);
    // -1 becomes 2^64 - 1 and takes ten bytes.
    writeVarint(static_cast<std::uint64_t>(value));
}

void WireWriter::writeDouble(int number, double value) {
    writeTag(number, WireType::Fixed64);
    std::array<std::uint8_t, sizeof value> bytes{};
    CodedOutputStream::WriteLittleEndian64ToArray(std::bit_cast<std::uint64_t>(value), bytes.data());
    m_output.insert(m_output.end(), bytes.begin(), bytes.end());
}

void WireWriter::writeDelimited(int number, ByteView bytes) {
    writeTag(number, WireType::Delimited);
    writeVarint(bytes.size());
    m_output.insert(m_output.end(), bytes.begin(), bytes.end());
}

void WireWriter::writeTag(int number, WireType type) {
    writeVarint(static_cast<std::uint64_t>(number) << wireTypeBits | static_cast<std::uint64_t>(type));
}

void WireWriter::writeVarint(std::uint64_t value) {
    std::array<std::uint8_t, longestVarint> bytes{};
    // The library returns the end of what it wrote, so 300 appends two bytes, not ten.
    m_output.insert(m_output.end(), bytes.data(),
                    CodedOutputStream::WriteVarint64ToArray(value, bytes.data()));
}

} // namespace ruvid::protocol
