#pragma once

#include "framework/number/NumberText.hpp"

#include <fmt/format.h>

#include <concepts>

namespace ruvid::framework {

/// The text of a value in a log line or a template. What is absent has none.
template <typename T>
std::string textOf(const T& value) {
    if constexpr (std::same_as<T, std::nullptr_t> || std::same_as<T, std::nullopt_t>)
        return {};
    else if constexpr (requires { value.has_value(); })
        return value ? textOf(*value) : std::string();
    else if constexpr (std::floating_point<T>)
        return numberToString(value);
    else if constexpr (std::is_enum_v<T>)
        return fmt::to_string(fmt::underlying(value));
    else
        return fmt::format("{}", value);
}

} // namespace ruvid::framework
