#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ruvid::platform {

/// The content of one key-value store: flags, numbers and texts by key.
/// A key that holds another kind of value than the one asked for reads as absent.
class StoreData {
public:
    using Value = std::variant<bool, double, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    [[nodiscard]] std::optional<bool> flag(std::string_view key) const;
    [[nodiscard]] std::optional<double> number(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> text(std::string_view key) const;

    void setFlag(std::string_view key, bool flag);
    void setNumber(std::string_view key, double number);
    void setText(std::string_view key, std::string text);
    void remove(std::string_view key);

    [[nodiscard]] bool contains(std::string_view key) const { return m_entries.contains(key); }
    [[nodiscard]] bool empty() const { return m_entries.empty(); }
    [[nodiscard]] const Entries& entries() const { return m_entries; }

    bool operator==(const StoreData&) const = default;

private:
    Entries m_entries;
};

} // namespace ruvid::platform
