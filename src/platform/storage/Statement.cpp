/*
 * Wraps one prepared SQLite statement: it is compiled on construction, filled by `bind`, moved on
 * by `step`, and read by column name. Binding, stepping and reading share the one handle, so the
 * readers describe the row at which `step` last gave true.
 */
#include "platform/storage/Statement.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

namespace ruvid::platform {

namespace {

// Visitor with one overload for each alternative of `SqlValue`; each gives SQLite's status for
// `bind` to check.
struct Binder {
    sqlite3_stmt* handle;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(handle, index); }
    int operator()(std::int64_t integer) const { return sqlite3_bind_int64(handle, index, integer); }
    int operator()(double real) const { return sqlite3_bind_double(handle, index, real); }
    int operator()(const std::string& text) const {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may be gone before
        // `step`.
        return sqlite3_bind_text64(handle, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
};

} // namespace

Statement::Statement(sqlite3* connection, std::string_view sql) : m_handle(nullptr, sqlite3_finalize) {
    sqlite3_stmt* handle = nullptr;
    if (sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &handle, nullptr) !=
        SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(connection));
    m_handle.reset(handle);
}

Statement& Statement::bind(std::string_view name, const SqlValue& value) {
    // An unknown name gives index 0, which SQLite refuses as out of range, so the check below
    // throws for it too.
    const int index = sqlite3_bind_parameter_index(m_handle.get(), fmt::format(":{}", name).c_str());
    if (const int status = std::visit(Binder{m_handle.get(), index}, value); status != SQLITE_OK)
        throw DatabaseError(fmt::format("cannot bind :{}: {}", name, sqlite3_errstr(status)));
    return *this;
}

bool Statement::step() {
    if (sqlite3_step(m_handle.get()) == SQLITE_ROW)
        return true;
    // Reset repeats the error of the step before it, so this one check tells the end of the rows
    // from a failure. The bound values stay.
    if (sqlite3_reset(m_handle.get()) != SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(sqlite3_db_handle(m_handle.get())));
    return false;
}

int Statement::run() {
    while (step()) {
    }
    return sqlite3_changes(sqlite3_db_handle(m_handle.get()));
}

SqlValue Statement::value(std::string_view column) const {
    const int index = indexOf(column);
    // The type is asked first, because reading a column as another type may convert it.
    switch (sqlite3_column_type(m_handle.get(), index)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return integer(column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_handle.get(), index);
    default:
        return text(column);
    }
}

std::int64_t Statement::integer(std::string_view column) const {
    return sqlite3_column_int64(m_handle.get(), indexOf(column));
}

std::string Statement::text(std::string_view column) const {
    const int index = indexOf(column);
    // The text is fetched before its length, since the fetch may convert the value. NULL gives a
    // null pointer and length 0, thus an empty string.
    const unsigned char* text = sqlite3_column_text(m_handle.get(), index);
    return {text, text + sqlite3_column_bytes(m_handle.get(), index)};
}

int Statement::indexOf(std::string_view column) const {
    // The match is exact, case included; of columns with the same name the first wins.
    for (int index = 0; index < sqlite3_column_count(m_handle.get()); ++index)
        if (column == sqlite3_column_name(m_handle.get(), index))
            return index;
    throw DatabaseError(fmt::format("no such column: {}", column));
}

} // namespace ruvid::platform
