#pragma once

#include "platform/files/FileDescriptor.hpp"

#include <filesystem>
#include <optional>
#include <span>

namespace ruvid::platform {

/// A regular file read from its start, a piece at a time, so that the reading of a large one can be spread
/// out. What is read is the size that the file had when it was opened.
class FileReader {
public:
    /// None when there is no such file. Throws `FileError` when there is an unreadable one.
    [[nodiscard]] static std::optional<FileReader> open(const std::filesystem::path& file);

    [[nodiscard]] std::size_t size() const { return m_size; }
    [[nodiscard]] std::size_t left() const { return m_size - m_read; }

    /// Fills `piece` with the next bytes; it may not be longer than what is left. Throws `FileError`.
    void read(std::span<std::uint8_t> piece);

private:
    FileReader(FileDescriptor descriptor, std::filesystem::path file, std::size_t size);

    FileDescriptor m_descriptor;
    std::filesystem::path m_file;
    std::size_t m_size;
    std::size_t m_read = 0;
};

} // namespace ruvid::platform
