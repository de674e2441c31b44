/*
 * Makes annotations a described class of their own, and looks up their arguments by key and the
 * annotations of an element by name. What is not found gives an empty optional or null, not an
 * exception.
 */
#include "support/type/AnnotationDescriptor.hpp"

#include "support/type/ClassDescriptor.hpp"
#include "support/util/LinkedMultiValueMap.hpp"
#include "support/util/ObjectUtils.hpp"

#include <algorithm>

namespace ruvid::support {

// The function is only stored here and runs when a descriptor is built. Taking the address of the
// root class is fine even if that constant is not constructed yet.
const Class AnnotationDescriptor::type{
    "com.corvane.core.type::AnnotationDescriptor", &Object::type, [](ClassDescriptor& annotation) {
        annotation.addAccessor("name", &AnnotationDescriptor::name);
        annotation.addAccessor("arguments", &AnnotationDescriptor::argumentsText);
    }};

AnnotationDescriptor::AnnotationDescriptor(std::string name, Arguments arguments)
    : m_name(std::move(name)), m_arguments(std::move(arguments)) {}

std::optional<std::string> AnnotationDescriptor::getArgument(std::string_view key) const {
    const auto argument = m_arguments.find(key);
    return argument == m_arguments.end() ? std::nullopt : std::optional(argument->second);
}

std::string AnnotationDescriptor::toString() const {
    return ObjectUtils::toString(this);
}

// The arguments come from a sorted map, so the text lists them by key, not in the order given.
std::string AnnotationDescriptor::argumentsText() const {
    LinkedMultiValueMap map;
    for (const auto& [key, value] : m_arguments)
        map.add(key, value);
    return map.toString();
}

// The pointer leads into `annotations` and holds only until that vector changes.
const AnnotationDescriptor* AccessibleObject::getAnnotation(std::string_view name) const {
    const auto annotation = std::ranges::find(annotations, name, &AnnotationDescriptor::name);
    return annotation == annotations.end() ? nullptr : &*annotation;
}

} // namespace ruvid::support
