#include "platform/files/FileDescriptor.hpp"

#include <unistd.h>

namespace ruvid::platform {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (*this)
            close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (*this)
        close(m_descriptor);
}

} // namespace ruvid::platform
