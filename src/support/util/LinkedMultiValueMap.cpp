/*
 * Keeps one entry for each key in a vector and finds it by searching from the front. The lists are
 * held by shared pointers that are never null, and a list handed out is the live one, so changing
 * it changes the map. New entries go through `put`, which upholds both rules.
 */
#include "support/util/LinkedMultiValueMap.hpp"

#include "framework/text/StringUtil.hpp"

#include <algorithm>

namespace ruvid::support {

std::vector<std::string> LinkedMultiValueMap::keys() const {
    std::vector<std::string> keys;
    for (const Entry& entry : m_entries)
        keys.push_back(entry.key);
    return keys;
}

LinkedMultiValueMap::Values LinkedMultiValueMap::getValue(std::string_view key) const {
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    return entry == m_entries.end() ? nullptr : entry->values;
}

// An empty result may mean an unknown key, an empty list or a first value that is itself absent.
LinkedMultiValueMap::Value LinkedMultiValueMap::getFirst(std::string_view key) const {
    const Values values = getValue(key);
    return values && !values->empty() ? values->front() : std::nullopt;
}

void LinkedMultiValueMap::add(std::string_view key, Value value) {
    if (const Values values = getValue(key))
        values->push_back(std::move(value));
    else
        setValue(key, value);
}

// Makes a fresh list instead of changing the old one, so another map that shared the old list
// keeps its values.
void LinkedMultiValueMap::setValue(std::string_view key, const Value& value) {
    put(key, std::make_shared<std::vector<Value>>(1, value));
}

// Keys already present have their lists replaced, not extended.
void LinkedMultiValueMap::putAll(const LinkedMultiValueMap& other) {
    for (const Entry& entry : other.m_entries)
        put(entry.key, entry.values);
}

LinkedMultiValueMap::Values LinkedMultiValueMap::put(std::string_view key, Values values) {
    // Null becomes an empty list, because `toString` and `forEach` dereference the pointer
    // unchecked.
    if (!values)
        values = std::make_shared<std::vector<Value>>();
    // A known key keeps its place in the order; only its list is exchanged.
    if (const auto entry = std::ranges::find(m_entries, key, &Entry::key); entry != m_entries.end())
        return std::exchange(entry->values, std::move(values));
    m_entries.push_back({std::string(key), std::move(values)});
    return nullptr;
}

LinkedMultiValueMap::Values LinkedMultiValueMap::remove(std::string_view key) {
    // Fetched before the erasure, so that the list outlives its entry and can be returned.
    Values values = getValue(key);
    std::erase_if(m_entries, [key](const Entry& entry) { return entry.key == key; });
    return values;
}

std::string LinkedMultiValueMap::toString() const {
    std::vector<std::string> entries;
    for (const Entry& entry : m_entries)
        entries.push_back(entry.key + "=" + StringUtil::join(*entry.values, ","));
    return "{" + StringUtil::join(entries, ", ") + "}";
}

} // namespace ruvid::support
