#pragma once

#include <string>
#include <string_view>

namespace standin {

/// `number` in `size` bytes, most significant first.
inline std::string bigEndian(std::size_t number, std::size_t size) {
    std::string bytes(size, '\0');
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, number >>= 8)
        *byte = static_cast<char>(number);
    return bytes;
}

/// The reverse of `bigEndian`.
inline std::size_t numberIn(std::string_view bytes) {
    std::size_t number = 0;
    for (const char byte : bytes)
        number = number * 256 + static_cast<unsigned char>(byte);
    return number;
}

} // namespace standin
