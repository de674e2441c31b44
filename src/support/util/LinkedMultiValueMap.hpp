#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvid::support {

/// Names, in the order of their arrival, each with a list of values: the parameters of a query.
/// `putAll` shares lists between maps, so a value added through one shows in both.
class LinkedMultiValueMap {
public:
    using Value = std::optional<std::string>;
    using Values = std::shared_ptr<std::vector<Value>>;

    [[nodiscard]] std::size_t length() const { return m_entries.size(); }
    [[nodiscard]] std::vector<std::string> keys() const;

    /// Null for a name that is not there.
    [[nodiscard]] Values getValue(std::string_view key) const;
    [[nodiscard]] Value getFirst(std::string_view key) const;

    void add(std::string_view key, Value value);
    void setValue(std::string_view key, const Value& value);
    void putAll(const LinkedMultiValueMap& other);

    /// Both give the list that the name had before, if any.
    Values put(std::string_view key, Values values);
    Values remove(std::string_view key);

    void forEach(const auto& visit) const {
        for (const Entry& entry : m_entries)
            visit(entry.key, *entry.values);
    }

    /// "{a=1,2, b=x}"
    [[nodiscard]] std::string toString() const;

private:
    struct Entry {
        std::string key;
        Values values;
    };

    std::vector<Entry> m_entries;
};

using MultiValueMap = LinkedMultiValueMap;

} // namespace ruvid::support
