#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace ruvid::platform {

/// What the database refused, in its own words.
class DatabaseError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// What a column can hold; the first alternative is NULL.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

/// One SQL statement with its parameters and, after each `step`, one row of its result.
///
///     auto rows = database.prepare("SELECT count FROM item WHERE templateID = :id");
///     rows.bind("id", 1101);
///     while (rows.step())
///         total += rows.integer("count");
///
/// Everything throws `DatabaseError`, also for a parameter or column that does not exist.
class Statement {
public:
    /// Gives a value to the parameter written ":" and `name`.
    Statement& bind(std::string_view name, const SqlValue& value);

    /// Moves to the next row. After the last it gives false, and the statement can be bound and run again.
    bool step();

    /// Runs the statement to its end, and gives the number of rows it changed.
    int run();

    [[nodiscard]] SqlValue value(std::string_view column) const;

    /// NULL reads as 0, and as the empty text.
    [[nodiscard]] std::int64_t integer(std::string_view column) const;
    [[nodiscard]] std::string text(std::string_view column) const;

private:
    friend class Database;

    Statement(sqlite3* connection, std::string_view sql);

    [[nodiscard]] int indexOf(std::string_view column) const;

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_handle;
};

} // namespace ruvid::platform
