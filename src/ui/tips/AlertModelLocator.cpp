/*
 * Keeps a flag for each alert under its id written as text, the form in which the store holds it
 * too. Reading an unknown id answers true without adding an entry, whereas `changeState` and
 * `bind` create one through `flag`.
 */
#include "ui/tips/AlertModelLocator.hpp"

#include "platform/storage/StoreData.hpp"

namespace ruvid::ui {

bool AlertModelLocator::getState(int alertID) const {
    const auto entry = m_alertMap.find(std::to_string(alertID));
    return entry == m_alertMap.end() || entry->second.get();
}

void AlertModelLocator::changeState(int alertID, bool showAgain) {
    setField(flag(std::to_string(alertID)), showAgain);
    framework::SystemManager::saveModel(*this);
}

void AlertModelLocator::bind(int alertID, const Property<bool>::Listener& listener) {
    bindField(flag(std::to_string(alertID)), listener);
}

void AlertModelLocator::load(const platform::StoreData& data) {
    // Entries that are not booleans are skipped, and flags that the store lacks keep their value.
    for (const auto& [key, value] : data.entries())
        if (const bool* showAgain = std::get_if<bool>(&value))
            setField(flag(key), *showAgain);
}

void AlertModelLocator::save(platform::StoreData& data) {
    for (const auto& [key, showAgain] : m_alertMap)
        data.setFlag(key, showAgain);
}

} // namespace ruvid::ui
