#pragma once

#include "protocol/codec/Reflection.hpp"
#include "protocol/codec/Wire.hpp"

namespace ruvid::protocol {

/// The record in the Protocol Buffers wire format: the fields that are set, in the order of declaration.
template <Record T>
[[nodiscard]] Bytes encode(const T& record);

/// Reads a record from all of `bytes`, skipping the fields it does not know. Throws `FormatError`.
///
/// No message contains itself and unknown fields are never entered, so the input cannot deepen the recursion.
template <Record T>
[[nodiscard]] T decode(ByteView bytes);

namespace detail {

[[noreturn]] void failSetTwice(const TypeName& type, const FieldInfo& field);

template <typename T>
void writeValue(WireWriter& writer, int tag, const T& value) {
    if constexpr (Record<T>)
        writer.writeDelimited(tag, encode(value));
    else if constexpr (std::same_as<T, std::string>)
        writer.writeDelimited(tag, asBytes(value));
    else if constexpr (std::same_as<T, double>)
        writer.writeDouble(tag, value);
    else
        writer.writeInteger(tag, static_cast<std::int64_t>(value));
}

template <typename T>
T readValue(WireReader& reader) {
    if constexpr (Record<T>)
        return decode<T>(reader.readDelimited());
    else if constexpr (std::same_as<T, std::string>)
        return std::string(asText(reader.readDelimited()));
    else if constexpr (std::same_as<T, double>)
        return reader.readDouble();
    else if constexpr (std::same_as<T, std::int64_t>)
        return reader.readInt64();
    else
        return static_cast<T>(reader.readInt32());
}

template <typename T>
void writeField(WireWriter& writer, int tag, const Slot<T>& field) {
    if (field.has())
        writeValue(writer, tag, field());
}

template <typename T>
void writeField(WireWriter& writer, int tag, const std::vector<T>& field) {
    for (const T& element : field)
        writeValue(writer, tag, element);
}

template <typename T>
void readField(WireReader& reader, const TypeName& type, const FieldInfo& info, Slot<T>& field) {
    if (field.has())
        failSetTwice(type, info);
    field.edit() = readValue<T>(reader);
}

template <typename T>
void readField(WireReader& reader, const TypeName&, const FieldInfo&, std::vector<T>& field) {
    field.push_back(readValue<T>(reader));
}

} // namespace detail

template <Record T>
Bytes encode(const T& record) {
    Bytes bytes;
    WireWriter writer(bytes);
    forEachField(record, [&](const auto& field) { detail::writeField(writer, field.info.tag, field); });
    return bytes;
}

template <Record T>
T decode(ByteView bytes) {
    T record;
    for (WireReader reader(bytes); !reader.atEnd();) {
        const WireTag tag = reader.readTag();
        bool known = false;
        forEachField(record, [&](auto& field) {
            if (std::cmp_equal(tag.number, field.info.tag)) {
                detail::readField(reader, T::typeName, field.info, field);
                known = true;
            }
        });
        if (!known)
            reader.skip(tag.type);
    }
    return record;
}

} // namespace ruvid::protocol
