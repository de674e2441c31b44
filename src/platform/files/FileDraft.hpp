#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/files/FileDescriptor.hpp"

#include <filesystem>
#include <string>

namespace ruvid::platform {

/// A file that is written bit by bit beside the one it will replace, and takes that one's place in one step
/// when it is committed: until then, the old file stays as it was. One that is never committed is deleted.
/// `Folder::draft` makes them.
class FileDraft {
public:
    /// `folder` holds the file `name`, which `shown` names in errors.
    FileDraft(FileDescriptor folder, std::string name, std::filesystem::path shown);
    FileDraft(FileDraft&& other) noexcept;
    FileDraft& operator=(FileDraft&&) = delete;
    ~FileDraft();

    /// Throws `FileError`.
    void write(ByteView bytes);

    /// Puts the draft in place, and makes it last a power cut. Throws `FileError`.
    void commit();

private:
    void discard();

    FileDescriptor m_folder;
    std::string m_name;
    std::string m_draftName;
    std::filesystem::path m_shown;
    FileDescriptor m_file{-1};
};

} // namespace ruvid::platform
