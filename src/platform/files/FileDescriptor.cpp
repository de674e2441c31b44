/*
 * Closes the descriptor that it owns exactly once, and writes whole buffers through it.
 */
#include "platform/files/FileDescriptor.hpp"

#include <unistd.h>

#include <cerrno>

namespace ruvid::platform {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Without this test, moving an object onto itself would close its file.
    if (this != &other) {
        if (*this)
            close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

bool FileDescriptor::writeAll(ByteView content) const {
    while (!content.empty()) {
        // Repeated when a signal interrupts it. A call may also take just a part: 4 of 10 bytes
        // leave 6 for the next turn.
        const ssize_t count = TEMP_FAILURE_RETRY(write(m_descriptor, content.data(), content.size()));
        if (count < 0)
            return false;
        content = content.subspan(count);
    }
    return true;
}

FileDescriptor::~FileDescriptor() {
    if (*this)
        close(m_descriptor);
}

} // namespace ruvid::platform
