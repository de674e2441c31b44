/*
 * Formats bytes as lower-case hexadecimal text through fmt, either one value or a joined run.
 */
#include "net/channel/ByteArrayUtils.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace ruvid::net::ByteArrayUtils {

std::string byteToHexString(int byte) {
    return fmt::format("{:02x}", static_cast<std::uint8_t>(byte));
}

std::string toHexString(ByteView bytes, std::string_view split, std::size_t offset, std::size_t length) {
    // A span cannot begin past its end, so a larger offset is clamped and gives empty text.
    bytes = bytes.subspan(std::min(offset, bytes.size()));
    if (length > 0)
        bytes = bytes.first(std::min(length, bytes.size()));
    return fmt::format("{:02x}", fmt::join(bytes, split));
}

} // namespace ruvid::net::ByteArrayUtils
