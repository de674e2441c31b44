/*
 * Mirrors one table of the save in memory. The constructor reads the rows and joins the save
 * file's signals; from then on `put` and `clear` change only memory, note what is outstanding and
 * request a commit. The file then calls `write` with its database, and `forgetChanges` once the
 * commit has succeeded.
 */
#pragma once

#include "model/save/TableSchema.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/storage/SaveFile.hpp"

#include <algorithm>
#include <set>

namespace ruvid::model {

/// One table of the save, held in memory with one record a key. It reads itself when it is made, and writes
/// what has changed in each commit until one succeeds.
template <typename Record>
class SaveTable : public Owner {
public:
    /// Ties the columns, the key first, to a record's fields.
    using Layout = Columns (*)(Record&);

    // The members are set before the read, which already uses the schema, key and layout.
    SaveTable(TableSchema schema, int Record::*key, Layout layout)
        : m_schema(schema), m_key(key), m_layout(layout) {
        auto& file = platform::SaveFile::instance();
        file.read([this](platform::Database& database) { read(database); });
        file.writing.connect({this, &SaveTable::write});
        file.committed.connect({this, &SaveTable::forgetChanges});
    }

    /// In the order they were first stored.
    [[nodiscard]] const std::vector<Record>& records() const { return m_records; }

    [[nodiscard]] std::optional<Record> find(int key) const {
        const auto found = std::ranges::find(m_records, key, m_key);
        return found == m_records.end() ? std::nullopt : std::optional(*found);
    }

    // A known key is replaced in its place and a new one goes to the end. Two puts of one key
    // before a commit lead to one upsert of the later record.
    void put(const Record& record) {
        keep(record);
        m_changed.insert(record.*m_key);
        platform::SaveFile::instance().requestCommit();
    }

    // `m_changed` may keep keys whose records are gone. They do no harm, as `write` goes through
    // the records and not the keys.
    void clear() {
        m_records.clear();
        m_cleared = true;
        platform::SaveFile::instance().requestCommit();
    }

private:
    void keep(const Record& record) {
        if (const auto found = std::ranges::find(m_records, record.*m_key, m_key); found != m_records.end())
            *found = record;
        else
            m_records.push_back(record);
    }

    void read(platform::Database& database) {
        // A new save has no such table yet; `write` creates it.
        if (!database.hasTable(m_schema.name))
            return;
        for (platform::Statement rows = m_schema.selectAll(database); rows.step();) {
            Record record;
            if constexpr (requires { record.id; })
                record.id = toInt32(rows.integer(TableSchema::rowId));
            for (const Column& column : m_layout(record))
                column.read(rows);
            // Uses `keep` and not `put`, so that loading neither marks a record as changed nor
            // asks for a save.
            keep(record);
        }
    }

    void write(platform::Database& database) {
        // Lends its fields only to give the columns their names and types.
        Record blank;
        m_schema.create(database, m_layout(blank));
        // The rows go before the upserts, or records put after a `clear` would be deleted with the
        // old ones.
        if (m_cleared)
            m_schema.deleteAll(database);
        for (Record& record : m_records)
            if (m_changed.contains(record.*m_key))
                m_schema.upsert(database, m_layout(record));
    }

    // Not done in `write`, because a commit can still fail after it, and the next one must then
    // write the same changes again.
    void forgetChanges() {
        m_changed.clear();
        m_cleared = false;
    }

    TableSchema m_schema;
    int Record::*m_key;
    Layout m_layout;
    std::vector<Record> m_records;
    std::set<int> m_changed;
    bool m_cleared = false;
};

} // namespace ruvid::model
