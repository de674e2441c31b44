#pragma once

#include "platform/files/FileDescriptor.hpp"

#include <filesystem>

namespace ruvid::platform {

/// Keeps a second instance of the game off a storage directory, where the two would overwrite each other's
/// progress. The system lets go of the lock when the process ends, however it ends.
class InstanceLock {
public:
    /// Makes the directory if need be. Throws `StartError` when it is taken or cannot be used.
    explicit InstanceLock(const std::filesystem::path& directory);

private:
    FileDescriptor m_file;
};

} // namespace ruvid::platform
