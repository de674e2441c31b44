#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace ruvid::ui {

/// What a resource is called. A number, or the id of a window or screen, stands for its decimal text.
struct ResourceName {
    template <std::convertible_to<std::string_view> Text>
    ResourceName(const Text& name) : text(name) {}

    template <typename Id>
    requires std::integral<Id> || std::is_enum_v<Id> ResourceName(Id id)
        : text(std::to_string(static_cast<long long>(id))) {}

    std::string text;
};

} // namespace ruvid::ui
