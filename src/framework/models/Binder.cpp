#include "framework/models/Binder.hpp"

#include <algorithm>
#include <utility>

namespace ruvid::framework {

void Binder::track(Targets& property) {
    if (std::ranges::find(m_properties, &property) == m_properties.end())
        m_properties.push_back(&property);
}

void Binder::unbind(const Owner* target) {
    for (Targets* property : m_properties)
        property->disconnectAll(target);
}

void Binder::dispose() {
    for (Targets* property : std::exchange(m_properties, {}))
        property->clear();
    onChange = {};
}

} // namespace ruvid::framework
