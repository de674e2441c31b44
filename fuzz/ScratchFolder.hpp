#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace ruvid::fuzz {

/// A folder of this process, for a target whose input is read from a file, removed at the process's end.
/// Each input starts from an empty folder, so nothing that the last one left there is seen.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view target)
        : m_path(std::filesystem::temp_directory_path() /
                 ("ruvid-fuzz-" + std::string(target) + "-" + std::to_string(getpid()))) {}

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

    /// Empties the folder, and puts the input into it as the file at `name`.
    void hold(const std::filesystem::path& name, const std::uint8_t* data, std::size_t size) const {
        std::filesystem::remove_all(m_path);
        const std::filesystem::path file = m_path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

private:
    std::filesystem::path m_path;
};

} // namespace ruvid::fuzz
