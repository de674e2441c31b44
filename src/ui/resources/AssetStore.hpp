#pragma once

#include "engine/render/TextureAtlas.hpp"

#include <algorithm>

namespace ruvid::ui {

/// Shared assets of one kind by name, in the order in which their names were added.
template <typename Asset>
class AssetStore {
public:
    using Pointer = std::shared_ptr<Asset>;

    struct Entry {
        std::string name;
        Pointer asset;
    };

    /// Null when there is none of that name.
    [[nodiscard]] Pointer get(std::string_view name) const {
        const auto entry = std::ranges::find(m_entries, name, &Entry::name);
        return entry == m_entries.end() ? nullptr : entry->asset;
    }

    [[nodiscard]] bool contains(std::string_view name) const {
        return std::ranges::find(m_entries, name, &Entry::name) != m_entries.end();
    }

    /// The names that begin with `prefix`, sorted without regard to case.
    [[nodiscard]] std::vector<std::string> names(std::string_view prefix = {}) const {
        std::vector<std::string> names;
        for (const Entry& entry : m_entries)
            if (entry.name.starts_with(prefix))
                names.push_back(entry.name);
        std::ranges::sort(names, TextureAtlas::isNameBefore);
        return names;
    }

    void set(const std::string& name, Pointer asset) {
        if (const auto entry = std::ranges::find(m_entries, name, &Entry::name); entry != m_entries.end())
            entry->asset = std::move(asset);
        else
            m_entries.push_back({name, std::move(asset)});
    }

    void remove(std::string_view name) {
        std::erase_if(m_entries, [name](const Entry& entry) { return entry.name == name; });
    }

    [[nodiscard]] bool empty() const { return m_entries.empty(); }
    [[nodiscard]] auto begin() const { return m_entries.begin(); }
    [[nodiscard]] auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};

} // namespace ruvid::ui
