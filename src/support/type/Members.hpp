#pragma once

#include "support/type/AnnotationDescriptor.hpp"
#include "support/type/Value.hpp"

#include <functional>
#include <span>

namespace ruvid::support {

// Handing a member an object of another class than its own throws std::bad_cast.

/// A getter of a described class.
struct Accessor : AccessibleObject {
    std::string name;
    const Class* type;
    std::function<Value(const Object&)> getValue;

    [[nodiscard]] std::string toString() const;
};

/// A public variable of a described class.
struct Field : AccessibleObject {
    std::string name;
    const Class* type;
    std::function<Value(const Object&)> getValue;
    std::function<void(Object&, const Value&)> setValue;

    [[nodiscard]] std::string toString() const;
};

/// A public function of a described class. Its parameters are described objects.
struct Method : AccessibleObject {
    using Arguments = std::span<const Object* const>;

    std::string name;
    std::vector<const Class*> parameterTypes;
    std::function<Value(Object&, Arguments)> call;

    /// Throws when the number of arguments is not that of the parameters.
    Value invoke(Object& thisArg, const std::derived_from<Object> auto&... arguments) const {
        return apply(thisArg, std::vector<const Object*>{&arguments...});
    }

    [[nodiscard]] std::string toString() const;

private:
    Value apply(Object& thisArg, Arguments arguments) const;
};

} // namespace ruvid::support
