/*
 * Finds a class by walking the chain of constants from the newest back, and describes one by
 * collecting members from the root class down.
 */
#include "support/type/ClassUtils.hpp"

#include <stdexcept>

namespace ruvid::support {

const Class& ClassUtils::forName(std::string_view name) {
    if (name == "*")
        return Object::type;
    for (const Class* type = Class::newest; type; type = type->m_older)
        if (type->name() == name)
            return *type;
    throw std::invalid_argument("There is no class " + std::string(name));
}

ClassDescriptor ClassUtils::getClassDescriptor(const Class& type) {
    ClassDescriptor descriptor(type);
    addMembers(type, descriptor);
    return descriptor;
}

// The base goes first, so that a derived class's member replaces the inherited one of the same
// name and not the reverse.
void ClassUtils::addMembers(const Class& type, ClassDescriptor& descriptor) {
    if (type.m_base)
        addMembers(*type.m_base, descriptor);
    if (type.m_members)
        type.m_members(descriptor);
}

} // namespace ruvid::support
