/*
 * Stores values of three kinds in one map; the typed readers share `lookUp`, while the setters
 * replace whatever the key held, its kind included.
 */
#include "platform/storage/StoreData.hpp"

namespace ruvid::platform {

namespace {

template <typename T>
std::optional<T> lookUp(const StoreData::Entries& entries, std::string_view key) {
    const auto entry = entries.find(key);
    // Both a missing key and another kind end as null: after `setNumber("a", 1)`, `flag("a")` is
    // empty.
    const T* value = entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? std::optional(*value) : std::nullopt;
}

} // namespace

std::optional<bool> StoreData::flag(std::string_view key) const {
    return lookUp<bool>(m_entries, key);
}

std::optional<double> StoreData::number(std::string_view key) const {
    return lookUp<double>(m_entries, key);
}

std::optional<std::string> StoreData::text(std::string_view key) const {
    return lookUp<std::string>(m_entries, key);
}

void StoreData::setFlag(std::string_view key, bool flag) {
    m_entries[std::string(key)] = flag;
}

void StoreData::setNumber(std::string_view key, double number) {
    m_entries[std::string(key)] = number;
}

void StoreData::setText(std::string_view key, std::string text) {
    m_entries[std::string(key)] = std::move(text);
}

void StoreData::remove(std::string_view key) {
    // Before C++23 `erase` takes no string_view, hence the copy. A missing key changes nothing.
    m_entries.erase(std::string(key));
}

} // namespace ruvid::platform
