#pragma once

#include "platform/core/Bytes.hpp"

#include <utility>

namespace ruvid::platform {

/// Owns one open file of the system.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : m_descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    explicit operator bool() const { return m_descriptor >= 0; }
    [[nodiscard]] int get() const { return m_descriptor; }

    /// Writes all of `content`, as many calls as that takes. False with `errno` set when one fails.
    [[nodiscard]] bool writeAll(ByteView content) const;

private:
    int m_descriptor;
};

} // namespace ruvid::platform
