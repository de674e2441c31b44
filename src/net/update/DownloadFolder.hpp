#pragma once

#include "net/update/VersionArgs.hpp"
#include "platform/core/Bytes.hpp"
#include "platform/files/Folder.hpp"

#include <filesystem>
#include <optional>
#include <set>
#include <vector>

namespace ruvid::net {

/// The folder "version" of the storage directory: the downloaded files, and the record of what is there and
/// what is still to come, from which a run that was cut off resumes. Nothing outside it is ever touched: the
/// paths come from the server, and no write below the storage directory follows a symbolic link.
class DownloadFolder {
public:
    /// Whether a relative path from outside names a file inside the folder, and fits into the record.
    [[nodiscard]] static bool isSafe(std::string_view path);

    /// Clears out stale folders and reads the record. One that is missing or damaged starts empty.
    explicit DownloadFolder(const std::filesystem::path& storage);

    /// The application version for which the library was last taken, and the last update taken since.
    std::string libraryVersion;
    int updatedNumber = 0;

    /// Of the last run, from 0 to 1.
    double progress = 0;

    [[nodiscard]] const std::vector<std::string>& waiting() const { return m_waiting; }
    [[nodiscard]] const Digests& downloaded() const { return m_downloaded; }
    [[nodiscard]] std::filesystem::path fileOf(const std::string& path) const;

    void addWaiting(const std::string& path);
    void giveUp(const std::string& path);

    /// A draft of the file at `path`, which replaces the copy when it is committed. Throws `FileError`.
    [[nodiscard]] platform::FileDraft draft(const std::string& path) const;

    /// Notes a file that is in place, and writes the record.
    [[nodiscard]] Written record(const std::string& path, const std::string& digest);

    /// Deletes the files that have changed on the server, to be fetched again. Without digests, deletes all.
    void clean(const std::optional<Digests>& current);

    void keepDigestList(ByteView list) const;

    /// Replaces the record in one step.
    Written save() const;

private:
    void removeStaleFolders() const;

    /// A copy that is gone must be fetched again, or the game would ask for it at every start, and fail.
    void forgetLostFiles();

    [[nodiscard]] bool readRecord();
    Written write(std::string_view name, ByteView content) const;
    [[nodiscard]] std::string downloadedFile(std::string_view path) const;

    std::filesystem::path m_root;
    platform::Folder m_storage;
    std::vector<std::string> m_waiting;

    /// The waiting paths again, so that a version file that offers many does not take the square of their
    /// number of comparisons to plan.
    std::set<std::string, std::less<>> m_isWaiting;
    Digests m_downloaded;
};

} // namespace ruvid::net
