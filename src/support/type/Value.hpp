#pragma once

#include "platform/core/Numbers.hpp"
#include "support/type/Class.hpp"

#include <optional>
#include <string>
#include <variant>

namespace ruvid::support {

/// What a described member holds: nothing, a flag, a number or a text.
using Value = std::variant<std::monostate, bool, double, std::string>;

extern const Class booleanClass;
extern const Class numberClass;
extern const Class stringClass;

/// None for an absent value; "NaN" for an unset number.
std::optional<std::string> toText(const Value& value);

template <typename T>
concept OptionalText = std::same_as<T, std::optional<std::string>>;

template <typename T>
concept Numeric = (std::is_arithmetic_v<T> && !std::same_as<T, bool>) || std::is_enum_v<T>;

template <typename T>
const Class& classOfValue() {
    return Numeric<T> ? numberClass : std::same_as<T, bool> ? booleanClass : stringClass;
}

template <typename T>
Value toValue(const T& member) {
    if constexpr (OptionalText<T>)
        return member ? Value(*member) : Value();
    else if constexpr (Numeric<T>)
        return static_cast<double>(member);
    else
        return member;
}

/// Throws `std::bad_variant_access` for a value of another kind.
template <typename T>
T fromValue(const Value& value) {
    if constexpr (OptionalText<T>)
        return value == Value() ? T() : T(std::get<std::string>(value));
    else if constexpr (std::floating_point<T>)
        return std::get<double>(value);
    else if constexpr (Numeric<T>)
        return static_cast<T>(toInt32(std::get<double>(value)));
    else
        return std::get<T>(value);
}

} // namespace ruvid::support
