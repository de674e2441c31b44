/*
 * Wraps a vector that can be read freely but changed only through its own methods, each of which
 * emits `changed` once the new content is in place. Items are handed out as const, so replacing
 * one means going through these methods. If the items are pointers, a change in what they point to
 * is not announced.
 */
#pragma once

#include "platform/core/Signal.hpp"

#include <algorithm>
#include <optional>
#include <vector>

namespace ruvid::engine {

/// A list of items that announces every change of its content.
template <typename Item>
class ListCollection {
public:
    ListCollection() = default;
    explicit ListCollection(std::vector<Item> items) : m_items(std::move(items)) {}

    [[nodiscard]] const std::vector<Item>& items() const { return m_items; }
    [[nodiscard]] auto begin() const { return m_items.begin(); }
    [[nodiscard]] auto end() const { return m_items.end(); }
    [[nodiscard]] int size() const { return static_cast<int>(m_items.size()); }
    [[nodiscard]] bool empty() const { return m_items.empty(); }
    // Throws `std::out_of_range` for an index outside the list; a negative one becomes a huge
    // unsigned number and throws too.
    [[nodiscard]] const Item& at(int index) const { return m_items.at(index); }

    /// Where the first item lies that is equal to `value`, or whose `field` is.
    template <typename Value, typename Field = std::identity>
    [[nodiscard]] std::optional<int> indexOf(const Value& value, Field field = {}) const {
        const auto item = std::ranges::find(m_items, value, field);
        return item == end() ? std::nullopt : std::optional(static_cast<int>(item - begin()));
    }

    [[nodiscard]] bool contains(const Item& item) const { return indexOf(item).has_value(); }

    void assign(std::vector<Item> items) {
        m_items = std::move(items);
        changed.emit();
    }

    // Emits `changed` even if the list was empty already.
    void clear() { assign({}); }
    void add(Item item) { insert(size(), std::move(item)); }

    /// An index beyond the last appends.
    void insert(int index, Item item) {
        // With three items, index 9 becomes 3 and appends, and index -1 becomes 0 and inserts at
        // the front.
        m_items.insert(m_items.begin() + std::clamp(index, 0, size()), std::move(item));
        changed.emit();
    }

    // Takes out only the first equal item, and stays silent when there is none.
    void remove(const Item& item) {
        if (const auto index = indexOf(item)) {
            m_items.erase(m_items.begin() + *index);
            changed.emit();
        }
    }

    Signal<> changed;

private:
    std::vector<Item> m_items;
};

} // namespace ruvid::engine

namespace ruvid {
using engine::ListCollection;
}
