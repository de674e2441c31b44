/*
 * Builds a one-line or multi-line text of an object from its class descriptor, getters first and
 * fields after them. Getters whose name begins with "has" are never printed. They serve as flags
 * instead: before a member is written, its own flag getter is looked up and asked, and false drops
 * the member.
 */
#include "support/util/ObjectUtils.hpp"

#include "support/type/ClassUtils.hpp"

#include <fmt/format.h>

#include <cctype>

namespace ruvid::support {

namespace {

constexpr std::string_view presencePrefix = "has";

bool isPresenceFlag(std::string_view name) {
    // The bare name "has" names no member to guard, so it is printed like any other getter.
    return name.starts_with(presencePrefix) && name != presencePrefix;
}

bool isAbsent(const Object& object, const ClassDescriptor& descriptor, std::string name) {
    // For "name" the first letter is raised and the getter "hasName" is looked up. A member
    // without such a getter counts as present. The front character is read unchecked, so a member
    // name must not be empty.
    name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    const Accessor* flag = descriptor.getAccessor(std::string(presencePrefix) + name);
    return flag && flag->getValue(object) == Value(false);
}

} // namespace

std::string ObjectUtils::toString(const Object* object, bool pretty) {
    if (!object)
        return std::string(NULL_STRING);

    const ClassDescriptor descriptor = ClassUtils::getClassDescriptorByInstance(*object);
    const std::string_view lineEnd = pretty ? "\n" : "";
    std::string text = fmt::format("{}({}", object->getClass().name(), lineEnd);
    const auto write = [&](const auto& member) {
        if (!isAbsent(*object, descriptor, member.name))
            text += fmt::format("{}={};{}", member.name, toText(member.getValue(*object)).value_or("null"),
                                lineEnd);
    };
    for (const Accessor& accessor : descriptor.accessors())
        if (!isPresenceFlag(accessor.name))
            write(accessor);
    for (const Field& field : descriptor.fields())
        write(field);
    return text + ")";
}

} // namespace ruvid::support
