/*
 * Defines the classes that stand for flags, numbers and texts, and turns a held value into text,
 * keeping an absent value apart from an empty text.
 */
#include "support/type/Value.hpp"

#include "framework/text/TextOf.hpp"

namespace ruvid::support {

const Class booleanClass{"Boolean", &Object::type};
const Class numberClass{"Number", &Object::type};
const Class stringClass{"String", &Object::type};

std::optional<std::string> toText(const Value& value) {
    return std::visit(
        []<typename Held>(const Held& held) -> std::optional<std::string> {
            if constexpr (std::same_as<Held, std::monostate>)
                return std::nullopt;
            else
                return framework::textOf(held);
        },
        value);
}

} // namespace ruvid::support
