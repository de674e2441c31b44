/*
 * Builds the SQL text for one save table from a list of columns and runs it on the database it is
 * handed. Table and column names are written into the text itself, while the values of a row go in
 * through named parameters that run() binds.
 */
#include "model/save/TableSchema.hpp"

#include "platform/storage/Database.hpp"

#include <fmt/ranges.h>

namespace ruvid::model {

using platform::Database;

namespace {

/// `pattern` for each column, with its name for "{0}".
std::string listOf(const Columns& columns, std::string_view pattern) {
    // For columns "id" and "num", the pattern "{0} = :{0}" gives "id = :id, num = :num".
    std::vector<std::string> pieces;
    for (const Column& column : columns)
        pieces.push_back(fmt::format(fmt::runtime(pattern), column.name));
    return fmt::to_string(fmt::join(pieces, ", "));
}

int run(Database& database, const std::string& sql, const Columns& columns) {
    platform::Statement statement = database.prepare(sql);
    for (const Column& column : columns)
        statement.bind(column.name, column.value());
    return statement.run();
}

} // namespace

void TableSchema::create(Database& database, const Columns& columns) const {
    std::string definitions = fmt::format("{} INTEGER PRIMARY KEY AUTOINCREMENT", rowId);
    // The key column is already in the text, and naming it twice would make the CREATE fail.
    for (const Column& column : columns)
        if (column.name != rowId)
            definitions += fmt::format(", {} {}", column.name, column.sqlType());
    if (hasSalary)
        definitions += ", salary NUMERIC CHECK (salary > 0)";
    database.execute(fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", name, definitions));
}

platform::Statement TableSchema::selectAll(Database& database) const {
    return database.prepare(fmt::format("SELECT * FROM {} ORDER BY {}", name, rowId));
}

void TableSchema::deleteAll(Database& database) const {
    database.execute(fmt::format("DELETE FROM {}", name));
}

// The list must not be empty, since its first column picks the row. That name stands in both SET
// and WHERE, and one bound value fills both places.
void TableSchema::upsert(Database& database, const Columns& columns) const {
    // Keys are not declared unique, so the engine's own upsert does not apply.
    const auto update = fmt::format("UPDATE {0} SET {1} WHERE {2} = :{2}", name,
                                    listOf(columns, "{0} = :{0}"), columns.front().name);
    if (run(database, update, columns) > 0)
        return;
    run(database,
        fmt::format("INSERT INTO {} ({}) VALUES ({})", name, listOf(columns, "{0}"), listOf(columns, ":{0}")),
        columns);
}

} // namespace ruvid::model
