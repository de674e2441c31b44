#pragma once

#include "support/type/Members.hpp"

namespace ruvid::support {

/// The public members of a described class, the inherited ones first. A class fills it through the `add`
/// functions, which give the new member for annotating; a name that a base has used is replaced.
class ClassDescriptor : public AccessibleObject {
public:
    explicit ClassDescriptor(const Class& described) : m_class(&described) {}

    [[nodiscard]] const Class& describedClass() const { return *m_class; }
    [[nodiscard]] const std::vector<Field>& fields() const { return m_fields; }
    [[nodiscard]] const std::vector<Accessor>& accessors() const { return m_accessors; }
    [[nodiscard]] const std::vector<Method>& methods() const { return m_methods; }

    /// Null when there is none of that name.
    [[nodiscard]] const Field* getField(std::string_view name) const;
    [[nodiscard]] const Accessor* getAccessor(std::string_view name) const;
    [[nodiscard]] bool hasMethod(std::string_view name) const;

    [[nodiscard]] std::string toString() const;

    template <typename Self, typename T>
    Field& addField(std::string name, T Self::*member) {
        const auto set = [member](Object& object, const Value& value) {
            dynamic_cast<Self&>(object).*member = fromValue<T>(value);
        };
        return add(Field{{}, std::move(name), &classOfValue<T>(), reader<Self>(member), set});
    }

    template <typename Self, typename T>
    Accessor& addAccessor(std::string name, T (Self::*getter)() const) {
        return add(Accessor{{}, std::move(name), &classOfValue<std::decay_t<T>>(), reader<Self>(getter)});
    }

    template <typename Self, typename Result, typename... Parameters>
    Method& addMethod(std::string name, Result (Self::*function)(const Parameters&...)) {
        const auto call = [function](Object& object, Method::Arguments arguments) {
            [[maybe_unused]] auto next = arguments.begin();
            // Braces fix the order in which the arguments are taken.
            const std::tuple<Self&, const Parameters&...> all{dynamic_cast<Self&>(object),
                                                              dynamic_cast<const Parameters&>(**next++)...};
            if constexpr (std::is_void_v<Result>) {
                std::apply(function, all);
                return Value();
            } else {
                return toValue(std::apply(function, all));
            }
        };
        return add(Method{{}, std::move(name), {&Parameters::type...}, call});
    }

private:
    template <typename Self>
    static auto reader(auto member) {
        return [member](const Object& object) {
            return toValue(std::invoke(member, dynamic_cast<const Self&>(object)));
        };
    }

    Field& add(Field field);
    Accessor& add(Accessor accessor);
    Method& add(Method method);

    const Class* m_class;
    std::vector<Field> m_fields;
    std::vector<Accessor> m_accessors;
    std::vector<Method> m_methods;
};

} // namespace ruvid::support
