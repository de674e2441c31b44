#include "platform/files/FileDescriptor.hpp"

#include <unistd.h>

namespace ruvid::platform {

FileDescriptor::~FileDescriptor() {
    if (*this)
        close(m_descriptor);
}

} // namespace ruvid::platform
