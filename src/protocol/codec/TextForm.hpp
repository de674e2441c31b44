#pragma once

#include "framework/log/Mask.hpp"
#include "framework/text/TextOf.hpp"
#include "protocol/codec/Reflection.hpp"

namespace ruvid::protocol {

/// The package path, `separator` and the type's own name: "game.net.protobuf.message.biz::CsDailyBonusInfo".
[[nodiscard]] std::string fullName(const TypeName& type, std::string_view separator = "::");

/// The record for a log: its full name and, in parentheses, "name=value;" for each field that is set.
/// Secrets show as "***". With `pretty`, each entry has a line of its own.
template <Record T>
[[nodiscard]] std::string toString(const T& record, bool pretty = false);

namespace detail {

template <typename T>
std::string valueText(const T& value) {
    if constexpr (Record<T>)
        return toString(value);
    else
        return framework::textOf(value);
}

template <typename T>
bool isSet(const Slot<T>& field) {
    return field.has();
}

template <typename T>
bool isSet(const std::vector<T>& field) {
    return !field.empty();
}

template <typename T>
std::string fieldText(const Slot<T>& field) {
    return valueText(field());
}

template <typename T>
std::string fieldText(const std::vector<T>& field) {
    std::string text;
    for (const T& element : field)
        text += (&element == field.data() ? "" : ",") + valueText(element);
    return text;
}

} // namespace detail

template <Record T>
std::string toString(const T& record, bool pretty) {
    const std::string_view lineEnd = pretty ? "\n" : "";
    std::string text = fullName(T::typeName).append("(").append(lineEnd);
    forEachField(record, [&](const auto& field) {
        if (!detail::isSet(field))
            return;
        const std::string value = field.info.secrecy == Secrecy::Secret ? std::string(framework::maskedSecret)
                                                                        : detail::fieldText(field);
        text.append(field.info.name).append("=").append(value).append(";").append(lineEnd);
    });
    return text + ')';
}

} // namespace ruvid::protocol
