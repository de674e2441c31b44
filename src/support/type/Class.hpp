#pragma once

#include <string_view>

namespace ruvid::support {

class ClassDescriptor;

/// What a described class says about itself, once, in a constant of its own:
///
///     const Class Lamp::type{"mine::Lamp", &Object::type, [](ClassDescriptor& lamp) {
///         lamp.addField("watts", &Lamp::watts);
///     }};
class Class {
public:
    /// Adds the members that a class declares itself.
    using Members = void (*)(ClassDescriptor&);

    Class(std::string_view name, const Class* base, Members members = nullptr);
    Class(const Class&) = delete;
    Class& operator=(const Class&) = delete;

    /// The package path, "::" and the class name.
    [[nodiscard]] std::string_view name() const { return m_name; }

    /// Whether this class is `other` or derives from it.
    [[nodiscard]] bool isA(const Class& other) const;

private:
    friend class ClassUtils;

    std::string_view m_name;
    const Class* m_base;
    Members m_members;

    // The constants chain themselves together as the program starts, to be found by name.
    static constinit inline const Class* newest = nullptr;
    const Class* m_older;
};

/// The root of all described classes.
class Object {
public:
    static const Class type;

    virtual ~Object() = default;
    [[nodiscard]] virtual const Class& getClass() const { return type; }
};

/// The base of a described class `Self`, which declares `static const Class type`.
template <typename Self, typename Base = Object>
class Described : public Base {
public:
    using Base::Base;

    [[nodiscard]] const Class& getClass() const override { return Self::type; }
};

} // namespace ruvid::support
