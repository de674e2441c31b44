#pragma once

#include "platform/core/Bytes.hpp"

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace ruvid::platform {

/// A file that could not be read or written. The text names the file and the reason.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, std::string reason);

    /// For a failure of the system, given by its `errno`.
    FileError(const std::filesystem::path& file, int error);

    [[nodiscard]] const std::string& reason() const { return m_reason; }

    /// Whether the disk, or the player's share of it, is full: the one failure that making room mends.
    [[nodiscard]] bool isOutOfSpace() const;

private:
    std::string m_reason;
    int m_error = 0;
};

enum class FileAccess { Ordinary, OwnerOnly };

/// The whole content, or none when there is no such file. Throws `FileError` when there is an unreadable one.
[[nodiscard]] std::optional<Bytes> readFile(const std::filesystem::path& file);

/// Replaces the file in one step, making its folders as needed: even after a power cut it holds either the
/// old content or the new. Throws `FileError`.
void writeFile(const std::filesystem::path& file, ByteView content, FileAccess access = FileAccess::Ordinary);

/// The bytes that can still be written where `directory` lies, or would lie.
[[nodiscard]] std::uintmax_t freeSpace(const std::filesystem::path& directory);

/// The program that the system would start by this name: the first executable file of that name in a folder
/// of `searchPath`, which is colon-separated like `$PATH`.
[[nodiscard]] std::optional<std::filesystem::path> findProgram(std::string_view name,
                                                               std::string_view searchPath);

} // namespace ruvid::platform
