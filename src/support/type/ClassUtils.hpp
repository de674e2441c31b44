#pragma once

#include "support/type/ClassDescriptor.hpp"

namespace ruvid::support {

/// Finds described classes and their descriptions. Every description is made afresh and belongs to the
/// caller.
class ClassUtils {
public:
    /// The class of that qualified name; "*" is the root class. Throws when there is none.
    static const Class& forName(std::string_view name);

    static const Class& getClass(const Object& object) { return object.getClass(); }
    static ClassDescriptor getClassDescriptor(const Class& type);

    static ClassDescriptor getClassDescriptorByInstance(const Object& object) {
        return getClassDescriptor(getClass(object));
    }

private:
    static void addMembers(const Class& type, ClassDescriptor& descriptor);
};

} // namespace ruvid::support
