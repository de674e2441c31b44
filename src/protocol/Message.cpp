/*
 * Encodes, describes and decodes messages by the type that a `Message` holds. Encoding and
 * describing visit the variant; decoding goes through a table built at compile time, into which a
 * `MessageClass` is an index.
 */
#include "protocol/Message.hpp"

#include "protocol/codec/Codec.hpp"
#include "protocol/codec/TextForm.hpp"

#include <fmt/format.h>

#include <array>

namespace ruvid::protocol {

namespace {

struct ClassEntry {
    TypeName type;
    Message (*decode)(ByteView);
};

template <typename... Types>
constexpr auto listClasses(std::type_identity<std::variant<Types...>>) {
    // The entries follow the order of the variant's types, so `Message::index()` picks the
    // matching entry, and a type added to the variant gets its own here.
    return std::array{
        ClassEntry{Types::typeName, [](ByteView bytes) -> Message { return decode<Types>(bytes); }}...};
}

constexpr auto classes = listClasses(std::type_identity<Message>{});

} // namespace

Bytes encodeMessage(const Message& message) {
    return std::visit([](const auto& held) { return encode(held); }, message);
}

std::string describe(const Message& message) {
    return std::visit([](const auto& held) { return toString(held); }, message);
}

std::optional<MessageClass> MessageClass::named(std::string_view className) {
    for (std::size_t index = 0; index < classes.size(); ++index) {
        // The dot is passed because the names looked up are dotted throughout, while the member
        // `fullName` sets `::` before the type.
        if (protocol::fullName(classes[index].type, ".") == className)
            return MessageClass(index);
    }
    return std::nullopt;
}

std::string MessageClass::fullName() const {
    return protocol::fullName(classes[m_index].type);
}

std::string MessageClass::toString() const {
    return fmt::format("[class {}]", classes[m_index].type.name);
}

Message MessageClass::decode(ByteView bytes) const {
    return classes[m_index].decode(bytes);
}

} // namespace ruvid::protocol
