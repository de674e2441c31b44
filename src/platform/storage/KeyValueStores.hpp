#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "platform/storage/StoreData.hpp"

namespace ruvid::platform {

class Database;

/// The named key-value stores. They are one table of the save file, so that they commit together with the
/// game's own tables. The first use reads them all, and throws `StartError` if that fails.
class KeyValueStores : public Singleton<KeyValueStores> {
public:
    KeyValueStores();

    /// What was last written, whether or not it has reached the disk. Empty for a store that is new.
    [[nodiscard]] StoreData read(std::string_view name) const;

    /// Replaces a store's content, and asks the save file for a commit at the end of this turn.
    void write(std::string_view name, StoreData data);

private:
    struct Store {
        StoreData data;
        bool pending = false;
    };

    void onCreate() override;
    void readTable(Database& database);
    void writePending(Database& database) const;
    void onCommitted();

    std::map<std::string, Store, std::less<>> m_stores;
};

} // namespace ruvid::platform
