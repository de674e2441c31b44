#include "platform/storage/Database.hpp"

#include "platform/core/ScopeExit.hpp"
#include "platform/files/FileDescriptor.hpp"

#include <fcntl.h>
#include <sqlite3.h>

namespace ruvid::platform {

namespace {

std::filesystem::path logOf(const std::filesystem::path& file) {
    return file.string() + "-wal";
}

std::filesystem::path indexOf(const std::filesystem::path& file) {
    return file.string() + "-shm";
}

/// SQLite would take such a file for a new one, and delete the log, which may hold all that is left.
bool isEmptyBesideItsLog(const std::filesystem::path& file) {
    std::error_code missing;
    const auto logSize = std::filesystem::file_size(logOf(file), missing);
    return !missing && logSize > 0 && std::filesystem::is_empty(file, missing);
}

bool isThere(const std::filesystem::path& file) {
    std::error_code unknown;
    return std::filesystem::exists(file, unknown);
}

/// The file holds the account's ids, so only its owner may read it. SQLite gives the logs beside it the
/// file's own bits; those that an earlier version left with wider ones are narrowed as well.
void keepToOwner(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    // Made here, as SQLite would make it for everybody to read. Where that fails, opening it says why.
    const FileDescriptor made(open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600));
    constexpr auto othersBits = fs::perms::group_all | fs::perms::others_all;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const fs::path side = file.string() + suffix;
        std::error_code unknown;
        const fs::file_status status = fs::status(side, unknown);
        if (fs::exists(status) && (status.permissions() & othersBits) != fs::perms::none)
            fs::permissions(side, othersBits, fs::perm_options::remove, unknown);
    }
}

/// Whether closing folds the write-ahead log into the file, and deletes it.
void setTidiesUp(sqlite3* connection, bool tidiesUp) {
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, tidiesUp ? 0 : 1, nullptr);
}

} // namespace

Database::Database(const std::filesystem::path& file)
    : m_file(file),
      m_foundLog(isThere(logOf(file))),
      m_foundIndex(isThere(indexOf(file))),
      m_connection(nullptr, sqlite3_close_v2) {
    if (isEmptyBesideItsLog(file))
        throw DatabaseError(sqlite3_errstr(SQLITE_CORRUPT));

    keepToOwner(file);
    sqlite3* connection = nullptr;
    const int status =
        sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    m_connection.reset(connection);
    if (status != SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(connection));
    // A trigger or a view of the file calls only what cannot harm, in case the file was planted.
    if (sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) != SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(connection));
    // A file that turns out to be damaged must stay as it was found, and so must the log that a crash left.
    setTidiesUp(connection, false);
}

Database::~Database() {
    // A statement still open keeps the connection, and its files, until it is finished.
    const bool closes = !m_connection || !sqlite3_next_stmt(m_connection.get(), nullptr);
    m_connection.reset();
    if (m_leavesAsFound && closes)
        removeLogsItMade();
}

void Database::removeLogsItMade() const {
    // Only an empty log can be one that opening made: nothing has been written to the file. The index is
    // made again from the log by whoever opens the file next.
    std::error_code unknown;
    if (!m_foundLog && std::filesystem::file_size(logOf(m_file), unknown) == 0 && !unknown)
        std::filesystem::remove(logOf(m_file), unknown);
    if (!m_foundIndex)
        std::filesystem::remove(indexOf(m_file), unknown);
}

void Database::execute(const std::string& sql) {
    if (sqlite3_exec(m_connection.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(m_connection.get()));
}

Statement Database::prepare(std::string_view sql) {
    return {m_connection.get(), sql};
}

bool Database::hasTable(std::string_view name) {
    return prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = :name")
        .bind("name", std::string(name))
        .step();
}

void Database::verify() {
    Statement findings = prepare("PRAGMA quick_check(1)");
    if (findings.step() && findings.text("quick_check") != "ok")
        throw DatabaseError(sqlite3_errstr(SQLITE_CORRUPT));
}

void Database::transaction(const std::function<void()>& work) {
    // With a write-ahead log a durable commit waits for the disk once, which a frame can afford. Choosing it
    // changes the file, so that waits until something is to be written.
    if (!m_journalChosen)
        execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    m_journalChosen = true;
    setTidiesUp(m_connection.get(), true);

    execute("BEGIN IMMEDIATE");
    const ScopeExit undoUnlessCommitted([connection = m_connection.get()] {
        if (!sqlite3_get_autocommit(connection))
            sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    });
    work();
    execute("COMMIT");
}

} // namespace ruvid::platform
