#pragma once

#include "platform/storage/Statement.hpp"

#include <filesystem>
#include <functional>

namespace ruvid::platform {

/// A synchronous connection to one SQLite file. Everything throws `DatabaseError`.
class Database {
public:
    /// Makes the file when there is none. An existing one is not written to until a statement does so.
    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Runs one or more statements that have no parameters.
    void execute(const std::string& sql);

    [[nodiscard]] Statement prepare(std::string_view sql);

    [[nodiscard]] bool hasTable(std::string_view name);

    /// Looks through the whole file, and throws when any of it is damaged.
    void verify();

    /// All that `work` writes is on the disk when this returns; none of it is when this throws.
    void transaction(const std::function<void()>& work);

    /// Once it is closed, the folder is as it was found: reading a file in write-ahead mode makes its log and
    /// the log's index beside it, and a close that does not fold the log in leaves them. For a file that is
    /// given up, to which nothing has been written.
    void leaveAsFound() { m_leavesAsFound = true; }

private:
    void removeLogsItMade() const;

    std::filesystem::path m_file;
    /// Which of the log and its index were there when it was opened.
    bool m_foundLog = false;
    bool m_foundIndex = false;
    bool m_leavesAsFound = false;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    bool m_journalChosen = false;
};

} // namespace ruvid::platform
