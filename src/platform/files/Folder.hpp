#pragma once

#include "platform/files/FileDraft.hpp"

#include <string_view>

namespace ruvid::platform {

/// A directory of ours into which names from outside are written. Nothing below it that is written or
/// deleted follows a symbolic link, so a link that has been put there cannot carry a write elsewhere. A name
/// that cannot be made, as one too long or one that runs through a file, fails with a `FileError`.
class Folder {
public:
    /// The directory is made when it is first written to.
    explicit Folder(std::filesystem::path root) : m_root(std::move(root)) {}

    [[nodiscard]] const std::filesystem::path& root() const { return m_root; }

    /// Replaces the file in one step, as `writeFile` does, making its folders as needed.
    void write(std::string_view relative, ByteView content) const;

    /// A new file that takes the place of `relative` once it is whole, making its folders as needed.
    [[nodiscard]] FileDraft draft(std::string_view relative) const;

    /// Deletes the file, if there is one.
    void remove(std::string_view relative) const;

private:
    struct Place {
        FileDescriptor folder;
        std::string name;
    };

    /// The folder that holds `relative`, reached one name at a time, and the file's own name.
    [[nodiscard]] std::optional<Place> placeOf(std::string_view relative, bool make) const;
    [[nodiscard]] FileDescriptor openRoot(bool make) const;

    std::filesystem::path m_root;
};

} // namespace ruvid::platform
