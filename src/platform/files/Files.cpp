/*
 * Reads whole files through `FileReader`, replaces files by way of a draft that is renamed into
 * place, and answers questions about disk space and programs. Failures of reading and writing
 * leave as `FileError`, which keeps the `errno` where there was one. Missing files, missing
 * programs and unknown free space are plain return values instead.
 */
#include "platform/files/Files.hpp"

#include "platform/core/ScopeExit.hpp"
#include "platform/files/FileDescriptor.hpp"
#include "platform/files/FileReader.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ranges>

namespace ruvid::platform {

namespace fs = std::filesystem;

namespace {

void require(bool succeeded, const fs::path& file) {
    if (!succeeded)
        throw FileError(file, errno);
}

/// A new name is safe only once its directory is. Not every file system can be asked for that.
void syncDirectory(const fs::path& directory) {
    if (const FileDescriptor descriptor{open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)})
        fsync(descriptor.get());
}

} // namespace

FileError::FileError(const fs::path& file, std::string reason)
    : runtime_error(fmt::format("{}: {}", file.string(), reason)), m_reason(std::move(reason)) {}

FileError::FileError(const fs::path& file, int error) : FileError(file, std::strerror(error)) {
    m_error = error;
}

bool FileError::isOutOfSpace() const {
    return m_error == ENOSPC || m_error == EDQUOT;
}

std::optional<Bytes> readFile(const fs::path& file) {
    auto reader = FileReader::open(file);
    if (!reader)
        return std::nullopt;
    Bytes content(reader->size());
    reader->read(content);
    return content;
}

void writeFile(const fs::path& file, ByteView content, FileAccess access) {
    const fs::path directory = fs::absolute(file).parent_path();
    // False also means that the folder was already there, so only `error` tells a failure.
    if (std::error_code error; !fs::create_directories(directory, error) && error)
        throw FileError(file, error.message());

    // Lies beside the target, because `rename` cannot cross file systems.
    const fs::path draft = directory / fmt::format(".{}.draft", getpid());
    // A draft left by an earlier process with the same number would make `O_EXCL` fail.
    unlink(draft.c_str());
    const ScopeExit removeDraft([&] { unlink(draft.c_str()); });

    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const FileDescriptor descriptor(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    // The content must reach the disk before the new name does, or a power cut could leave the
    // name on an incomplete file.
    require(descriptor && descriptor.writeAll(content) && fsync(descriptor.get()) == 0, file);
    require(rename(draft.c_str(), file.c_str()) == 0, file);
    syncDirectory(directory);
}

std::uintmax_t freeSpace(const fs::path& directory) {
    // Climbs to the nearest folder that can be asked: with only `/home/a` present,
    // `/home/a/saves/new` is answered by `/home/a`.
    for (fs::path place = fs::absolute(directory);; place = place.parent_path()) {
        std::error_code error;
        if (const fs::space_info space = fs::space(place, error); !error)
            return space.available;
        if (!place.has_relative_path())
            return 0;
    }
}

std::optional<fs::path> findProgram(std::string_view name, std::string_view searchPath) {
    for (const auto folder : std::views::split(searchPath, ':')) {
        // An empty entry stands for the working directory, and what lies there is not the system's.
        if (folder.empty())
            continue;
        fs::path candidate = fs::path(std::string_view(folder.begin(), folder.end())) / name;
        struct stat status {};
        // Folders usually carry the execute bit as well, so that bit alone would not do.
        if (stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

} // namespace ruvid::platform
