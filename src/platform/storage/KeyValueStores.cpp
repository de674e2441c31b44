/*
 * Holds all named stores in memory and mirrors them in one table, a row per key. The constructor
 * fills the map from the save file; `write` changes only the map and marks a changed store as
 * pending. When the save file emits `writing`, pending stores go into its transaction, and the
 * marks are dropped at `committed`, so after a failed commit they are written again.
 */
#include "platform/storage/KeyValueStores.hpp"

#include "platform/storage/SaveFile.hpp"

namespace ruvid::platform {

namespace {

// `value` has no type, so that each row keeps its own: an integer is a flag, a real a number.
const char* const createTable = "CREATE TABLE IF NOT EXISTS store (name TEXT NOT NULL, key TEXT NOT NULL, "
                                "value, PRIMARY KEY (name, key)) WITHOUT ROWID";

SqlValue toColumn(const StoreData::Value& value) {
    if (const auto* flag = std::get_if<bool>(&value))
        return std::int64_t{*flag};
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    return std::get<std::string>(value);
}

// The stored type decides: the integer 1 comes back as the flag true, the real 1.0 as the number
// 1. A value of another kind is skipped.
void setFromColumn(StoreData& data, std::string_view key, const SqlValue& value) {
    if (const auto* flag = std::get_if<std::int64_t>(&value))
        data.setFlag(key, *flag != 0);
    else if (const auto* number = std::get_if<double>(&value))
        data.setNumber(key, *number);
    else if (const auto* text = std::get_if<std::string>(&value))
        data.setText(key, *text);
}

} // namespace

KeyValueStores::KeyValueStores() {
    SaveFile::instance().read([this](Database& database) { readTable(database); });
}

void KeyValueStores::onCreate() {
    SaveFile::instance().writing.connect({this, &KeyValueStores::writePending});
    SaveFile::instance().committed.connect({this, &KeyValueStores::onCommitted});
}

StoreData KeyValueStores::read(std::string_view name) const {
    const auto store = m_stores.find(name);
    return store == m_stores.end() ? StoreData() : store->second.data;
}

void KeyValueStores::write(std::string_view name, StoreData data) {
    Store& store = m_stores[std::string(name)];
    // Equal content leaves the mark alone, so a store still pending from before stays pending.
    if (store.data != data)
        store = {.data = std::move(data), .pending = true};
    SaveFile::instance().requestCommit();
}

void KeyValueStores::readTable(Database& database) {
    // A file without the table is not an error; the stores start empty.
    if (!database.hasTable("store"))
        return;
    for (Statement rows = database.prepare("SELECT name, key, value FROM store"); rows.step();)
        setFromColumn(m_stores[rows.text("name")].data, rows.text("key"), rows.value("value"));
}

void KeyValueStores::writePending(Database& database) const {
    database.execute(createTable);
    for (const auto& [name, store] : m_stores) {
        if (!store.pending)
            continue;
        // The rows are replaced as a whole, so keys that the store no longer has vanish from the
        // table.
        database.prepare("DELETE FROM store WHERE name = :name").bind("name", name).run();
        Statement insert = database.prepare("INSERT INTO store VALUES (:name, :key, :value)");
        for (const auto& [key, value] : store.data.entries())
            insert.bind("name", name).bind("key", key).bind("value", toColumn(value)).run();
    }
}

void KeyValueStores::onCommitted() {
    for (auto& [name, store] : m_stores)
        store.pending = false;
}

} // namespace ruvid::platform
