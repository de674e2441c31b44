#pragma once

#include "protocol/codec/DecodeBudget.hpp"
#include "protocol/codec/Reflection.hpp"
#include "protocol/codec/Wire.hpp"

#include <array>

namespace ruvid::protocol {

/// Appends the record in the Protocol Buffers wire format: the fields that are set, in the order of
/// declaration.
template <Record T>
void writeExternal(const T& record, Bytes& output);

/// Fills a record from all of `input`, skipping the fields it does not know. What the record holds already is
/// overwritten field by field, and its lists grow. Throws `FormatError`, also when the lists would take more
/// memory than the `DecodeBudget` of the input allows.
///
/// No message contains itself and unknown fields are never entered, so the input cannot deepen the recursion.
template <Record T>
void readExternal(T& record, ByteView input);

template <Record T>
[[nodiscard]] Bytes encode(const T& record) {
    Bytes bytes;
    writeExternal(record, bytes);
    return bytes;
}

template <Record T>
[[nodiscard]] T decode(ByteView bytes) {
    T record;
    readExternal(record, bytes);
    return record;
}

namespace detail {

[[noreturn]] void failSetTwice(const TypeName& type, const FieldInfo& field);

template <Record T>
void readRecord(T& record, ByteView input, DecodeBudget& budget);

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
T readValue(WireReader& reader, DecodeBudget& budget) {
    if constexpr (Record<T>) {
        T record;
        readRecord(record, reader.readDelimited(), budget);
        return record;
    } else if constexpr (std::same_as<T, std::string>)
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
void readField(WireReader& reader, Slot<T>& field, DecodeBudget& budget) {
    field = readValue<T>(reader, budget);
}

/// A list's room is paid for before it is taken, and grows as the library would grow it.
template <typename T>
void readField(WireReader& reader, std::vector<T>& field, DecodeBudget& budget) {
    if (field.size() == field.capacity()) {
        const std::size_t room = std::max<std::size_t>(1, 2 * field.capacity());
        budget.spend((room - field.capacity()) * sizeof(T));
        field.reserve(room);
    }
    field.push_back(readValue<T>(reader, budget));
}

template <typename FieldType>
concept Singular = requires(FieldType field) {
    field.has();
};

} // namespace detail

template <Record T>
void writeExternal(const T& record, Bytes& output) {
    WireWriter writer(output);
    forEachField(record, [&](const auto& field) { detail::writeField(writer, field.info.tag, field); });
}

template <Record T>
void readExternal(T& record, ByteView input) {
    DecodeBudget budget(input.size());
    detail::readRecord(record, input, budget);
}

template <Record T>
void detail::readRecord(T& record, ByteView input, DecodeBudget& budget) {
    std::array<bool, detail::fieldCount<T>()> alreadyRead{};
    for (WireReader reader(input); !reader.atEnd();) {
        const WireTag tag = reader.readTag();
        bool known = false;
        auto isRead = alreadyRead.begin();
        forEachField(record, [&]<typename FieldType>(FieldType& field) {
            if (std::cmp_equal(tag.number, field.info.tag)) {
                if (std::exchange(*isRead, true) && Singular<FieldType>)
                    failSetTwice(T::typeName, field.info);
                readField(reader, field, budget);
                known = true;
            }
            ++isRead;
        });
        if (!known)
            reader.skip(tag.type);
    }
}

} // namespace ruvid::protocol
