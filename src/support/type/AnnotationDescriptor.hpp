#pragma once

#include "support/type/Class.hpp"

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ruvid::support {

/// A named note on a class or a member, with arguments by key.
class AnnotationDescriptor : public Described<AnnotationDescriptor> {
public:
    using Arguments = std::map<std::string, std::string, std::less<>>;

    static const Class type;

    AnnotationDescriptor(std::string name, Arguments arguments = {});

    [[nodiscard]] std::string name() const { return m_name; }
    [[nodiscard]] const Arguments& arguments() const { return m_arguments; }
    [[nodiscard]] std::optional<std::string> getArgument(std::string_view key) const;
    [[nodiscard]] std::string toString() const;

private:
    [[nodiscard]] std::string argumentsText() const;

    std::string m_name;
    Arguments m_arguments;
};

/// Whatever can be asked for its annotations.
template <typename T>
concept AnnotatedElement = requires(const T& element, std::string_view name) {
    { element.getAnnotation(name) } -> std::same_as<const AnnotationDescriptor*>;
};

/// A class or a member, with the annotations that it carries.
struct AccessibleObject {
    std::vector<AnnotationDescriptor> annotations;

    /// The first of that name, or null.
    [[nodiscard]] const AnnotationDescriptor* getAnnotation(std::string_view name) const;
};

static_assert(AnnotatedElement<AccessibleObject>);

} // namespace ruvid::support
