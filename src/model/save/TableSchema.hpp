#pragma once

#include "model/save/Column.hpp"

namespace ruvid::platform {
class Database;
}

namespace ruvid::model {

/// Writes the statements for one table of the save. Of the columns that it is handed, the first is the key.
struct TableSchema {
    static constexpr std::string_view rowId = "id";

    void create(platform::Database& database, const Columns& columns) const;
    [[nodiscard]] platform::Statement selectAll(platform::Database& database) const;
    void deleteAll(platform::Database& database) const;

    /// Updates the row with that key, or adds it.
    void upsert(platform::Database& database, const Columns& columns) const;

    std::string_view name;
    /// The file's format ends most tables with a column that nothing uses.
    bool hasSalary = true;
};

} // namespace ruvid::model
