/*
 * Keeps the fields, accessors and methods of a class in three lists, each with at most one member
 * of a given name. The additions share one helper that upholds this, and the lookups search the
 * same lists.
 */
#include "support/type/ClassDescriptor.hpp"

#include <algorithm>

namespace ruvid::support {

namespace {

// The pointer is const for a const list, so lookups are read-only while `enter` can write through
// it.
auto* named(auto& members, std::string_view name) {
    const auto member = std::ranges::find_if(members, [name](const auto& each) { return each.name == name; });
    return member == members.end() ? nullptr : &*member;
}

template <typename Member>
Member& enter(std::vector<Member>& members, Member member) {
    // A replacement takes the inherited member's position, and the old annotations go with the old
    // member.
    if (Member* inherited = named(members, member.name))
        return *inherited = std::move(member);
    // Growth may move the list, so a reference given out earlier must not be used after a further
    // addition.
    return members.emplace_back(std::move(member));
}

std::string section(std::string_view title, const auto& members) {
    std::string text = ", " + std::string(title) + " [";
    for (const auto& member : members)
        text += member.toString();
    return text + "]";
}

} // namespace

const Field* ClassDescriptor::getField(std::string_view name) const {
    return named(m_fields, name);
}

const Accessor* ClassDescriptor::getAccessor(std::string_view name) const {
    return named(m_accessors, name);
}

bool ClassDescriptor::hasMethod(std::string_view name) const {
    return named(m_methods, name) != nullptr;
}

std::string ClassDescriptor::toString() const {
    return section("Fields", m_fields) + section("Accessors", m_accessors) + section("Methods", m_methods);
}

Field& ClassDescriptor::add(Field field) {
    return enter(m_fields, std::move(field));
}

Accessor& ClassDescriptor::add(Accessor accessor) {
    return enter(m_accessors, std::move(accessor));
}

Method& ClassDescriptor::add(Method method) {
    return enter(m_methods, std::move(method));
}

} // namespace ruvid::support
