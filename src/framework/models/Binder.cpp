/*
 * Keeps raw pointers to the properties a binder has tracked, and a shared registry of the binders
 * that tracked one, so that an owner can be cut off from one model or from all.
 */
#include "framework/models/Binder.hpp"

#include "platform/core/SingletonFactory.hpp"

#include <algorithm>
#include <utility>

namespace ruvid::framework {

namespace {

/// The binders that have bound a property.
struct Registry {
    std::vector<Binder*> bindings;
};

void addOnce(auto& list, auto* entry) {
    if (std::ranges::find(list, entry) == list.end())
        list.push_back(entry);
}

} // namespace

Binder::~Binder() {
    leaveRegistry();
}

void Binder::remove(const Owner* target) {
    // A listener may take a whole model with it as it goes.
    const auto& bindings = SingletonFactory::get<Registry>().bindings;
    // Walks a copy, since the registry may shrink on the way, and looks each binder up in the live
    // list because a destroyed one has left it.
    for (Binder* binder : std::vector(bindings))
        if (std::ranges::find(bindings, binder) != bindings.end())
            binder->unbind(target);
}

void Binder::track(Targets& property) {
    addOnce(m_properties, &property);
    addOnce(SingletonFactory::get<Registry>().bindings, this);
}

void Binder::unbind(const Owner* target) {
    for (Targets* property : m_properties)
        property->disconnectAll(target);
}

void Binder::dispose() {
    leaveRegistry();
    // The member list is already empty when the first property is cleared.
    for (Targets* property : std::exchange(m_properties, {}))
        property->clear();
    onChange = {};
}

void Binder::leaveRegistry() {
    if (auto* registry = SingletonFactory::find<Registry>())
        std::erase(registry->bindings, this);
}

} // namespace ruvid::framework
