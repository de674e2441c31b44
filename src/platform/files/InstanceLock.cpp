/*
 * Takes an exclusive `flock` on a file in the storage directory, and holds it for as long as
 * `m_file` keeps that file open.
 */
#include "platform/files/InstanceLock.hpp"

#include "platform/core/StartError.hpp"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

namespace ruvid::platform {

namespace {

FileDescriptor openLockFile(const std::filesystem::path& directory) {
    std::error_code error;
    // True only when a folder was made, so one that was there keeps its permissions.
    if (std::filesystem::create_directories(directory, error))
        std::filesystem::permissions(directory, std::filesystem::perms::owner_all, error);
    else if (error)
        throw StartError(directory, error.message());

    FileDescriptor file(open((directory / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file)
        throw StartError(directory, std::strerror(errno));
    return file;
}

} // namespace

InstanceLock::InstanceLock(const std::filesystem::path& directory) : m_file(openLockFile(directory)) {
    // `LOCK_NB` makes a taken lock fail at once with `EWOULDBLOCK` instead of waiting.
    if (flock(m_file.get(), LOCK_EX | LOCK_NB) != 0)
        throw StartError(directory, errno == EWOULDBLOCK ? "Ruvid is already running on this save"
                                                         : std::strerror(errno));
}

} // namespace ruvid::platform
