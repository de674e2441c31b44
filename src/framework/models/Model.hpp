#pragma once

#include "framework/models/Binder.hpp"
#include "framework/models/Property.hpp"
#include "framework/system/Construct.hpp"

namespace ruvid::framework {

/// A record whose `Property` fields views can follow.
///
///     login.bind(&LoginModelLocator::goldValue, {this, &TopMenu::showCash});
///     login.setProperty(&LoginModelLocator::goldValue, cash);
///
/// A binding ends with its listener's owner. A copy of a model has its values and none of its bindings.
class Model {
public:
    Model() = default;
    Model(const Model&) = default;
    virtual ~Model() = default;

    /// Calls `listener` now, and again after each change. An owner has one listener a property: its first.
    template <typename Self, typename T>
    void bind(Property<T> Self::*member, const typename Property<T>::Listener& listener) {
        bindField(field(member), listener);
    }

    /// Calls `onChange` after any bound property has changed, in place of the function set before.
    void bind(Callback<> onChange) { m_binder.onChange = std::move(onChange); }

    template <typename Self, typename T>
    void unbind(const Owner* target, Property<T> Self::*member) {
        field(member).m_targets.disconnectAll(target);
    }

    void unbind(const Owner* target) { m_binder.unbind(target); }

    template <typename Self, typename T>
    void setProperty(Property<T> Self::*member, std::type_identity_t<T> value, bool forceRefresh = false) {
        setField(field(member), std::move(value), forceRefresh);
    }

    /// Tells the bound views the current value once more.
    template <typename Self, typename T>
    void updateProperty(Property<T> Self::*member) {
        setProperty(member, field(member).get(), true);
    }

    /// Sets the named properties to their values in `data`.
    template <typename Self, typename... T>
    void inject(const Self& data, Property<T> Self::*... members) {
        (setProperty(members, (data.*members).get()), ...);
    }

    /// A new model with the values of `model`, and none of its bindings.
    template <std::derived_from<Model> Self>
    [[nodiscard]] static std::shared_ptr<Self> clone(const Self& model) {
        return Construct<Self>(model);
    }

    /// Ends all bindings, unless the model is persistent.
    virtual void dispose() {
        if (!isPersistant)
            m_binder.dispose();
    }

    bool isPersistant = false;

protected:
    virtual void onPropertyChange() { m_binder.onChange(); }

    // For properties that a model keeps in a map, under names that arrive as data. They must stay where they
    // are.
    template <typename T>
    void bindField(Property<T>& property, const typename Property<T>::Listener& listener) {
        m_binder.track(property.m_targets);
        if (!listener.owner() || !property.isBoundTo(listener.owner()))
            property.m_targets.connect(listener);
        property.m_targets.forEach([&](const auto& bound) {
            if (listener.owner() ? bound.owner() == listener.owner() : bound == listener)
                bound(property.m_value, property.m_value);
        });
    }

    template <typename T>
    void setField(Property<T>& property, std::type_identity_t<T> value, bool forceRefresh = false) {
        if (!forceRefresh && property.holds(value))
            return;
        const T previous = std::exchange(property.m_value, std::move(value));
        if (property.m_targets.empty())
            return;
        property.m_targets.emit(property.m_value, previous);
        onPropertyChange();
    }

    /// The value, for a change that bound views are not to hear of.
    template <typename T>
    static T& quietly(Property<T>& property) {
        return property.m_value;
    }

private:
    template <std::derived_from<Model> Self, typename T>
    Property<T>& field(Property<T> Self::*member) {
        return static_cast<Self*>(this)->*member;
    }

    Binder m_binder;
};

} // namespace ruvid::framework

namespace ruvid {
using framework::Model;
}
