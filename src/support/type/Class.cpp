/*
 * Chains the class constants together as they are constructed and follows base pointers to answer
 * questions of descent.
 */
#include "support/type/Class.hpp"

#include <utility>

namespace ruvid::support {

const Class Object::type{"Object", nullptr};

Class::Class(std::string_view name, const Class* base, Members members)
    : m_name(name), m_base(base), m_members(members), m_older(std::exchange(newest, this)) {}

// Classes are compared by address, so two constants of the same name are still different classes.
bool Class::isA(const Class& other) const {
    return this == &other || (m_base && m_base->isA(other));
}

} // namespace ruvid::support
