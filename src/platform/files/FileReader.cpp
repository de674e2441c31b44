/*
 * Opens a regular file once, fixes its size through the open descriptor, and then hands out its
 * bytes in order. The count of bytes already read bounds each further request, so bytes appended
 * after the opening are not served.
 */
#include "platform/files/FileReader.hpp"

#include "platform/files/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace ruvid::platform {

FileReader::FileReader(FileDescriptor descriptor, std::filesystem::path file, std::size_t size)
    : m_descriptor(std::move(descriptor)), m_file(std::move(file)), m_size(size) {}

std::optional<FileReader> FileReader::open(const std::filesystem::path& file) {
    // Without O_NONBLOCK, opening a pipe would wait for its writer.
    FileDescriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!descriptor && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;

    struct stat status {};
    if (!descriptor || fstat(descriptor.get(), &status) != 0)
        throw FileError(file, errno);
    // Tested on the opened descriptor, not on the path, so that what was checked is also what gets
    // read.
    if (!S_ISREG(status.st_mode))
        throw FileError(file, "not a regular file");
    return FileReader(std::move(descriptor), file, static_cast<std::size_t>(status.st_size));
}

void FileReader::read(std::span<std::uint8_t> piece) {
    if (piece.size() > left())
        throw std::out_of_range("A read past the end of the file");
    // The system may return fewer bytes than asked: of 100 wanted, a first call that gives 60
    // leaves a `rest` of 40.
    for (std::span rest = piece; !rest.empty();) {
        const ssize_t count = TEMP_FAILURE_RETRY(::read(m_descriptor.get(), rest.data(), rest.size()));
        if (count < 0)
            throw FileError(m_file, errno);
        if (count == 0)
            throw FileError(m_file, "the file shrank while it was read");
        rest = rest.subspan(static_cast<std::size_t>(count));
    }
    m_read += piece.size();
}

} // namespace ruvid::platform
