#include "platform/files/FileDraft.hpp"

#include "platform/files/Files.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace ruvid::platform {

namespace {

/// The same for the same file, so that a draft that a crash left behind is replaced by the next one, and
/// short, so that any name that fits the folder has a draft that fits it too.
std::string draftNameOf(std::string_view name) {
    return fmt::format(".{:016x}.part", std::hash<std::string_view>()(name));
}

} // namespace

FileDraft::FileDraft(FileDescriptor folder, std::string name, std::filesystem::path shown)
    : m_folder(std::move(folder)),
      m_name(std::move(name)),
      m_draftName(draftNameOf(m_name)),
      m_shown(std::move(shown)) {
    unlinkat(m_folder.get(), m_draftName.c_str(), 0);
    m_file = FileDescriptor(openat(m_folder.get(), m_draftName.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!m_file)
        throw FileError(m_shown, errno);
}

FileDraft::FileDraft(FileDraft&& other) noexcept
    : m_folder(std::move(other.m_folder)),
      m_name(std::move(other.m_name)),
      m_draftName(std::move(other.m_draftName)),
      m_shown(std::move(other.m_shown)),
      m_file(std::move(other.m_file)) {}

FileDraft::~FileDraft() {
    discard();
}

void FileDraft::write(ByteView bytes) {
    if (!m_file.writeAll(bytes))
        throw FileError(m_shown, errno);
}

void FileDraft::commit() {
    if (fsync(m_file.get()) != 0 ||
        renameat(m_folder.get(), m_draftName.c_str(), m_folder.get(), m_name.c_str()) != 0)
        throw FileError(m_shown, errno);
    m_file = FileDescriptor(-1);
    // A new name is safe only once its directory is. Not every file system can be asked for that.
    fsync(m_folder.get());
}

void FileDraft::discard() {
    if (m_file && m_folder) {
        m_file = FileDescriptor(-1);
        unlinkat(m_folder.get(), m_draftName.c_str(), 0);
    }
}

} // namespace ruvid::platform
