#pragma once

#include "platform/core/Bytes.hpp"

#include <string>

/// Bytes as text, for diagnostics.
namespace ruvid::net::ByteArrayUtils {

/// The low eight bits as two lower-case digits.
[[nodiscard]] std::string byteToHexString(int byte);

/// The bytes from `offset` on, with `split` between them: at most `length` of them, unless that is 0.
[[nodiscard]] std::string toHexString(ByteView bytes, std::string_view split = {}, std::size_t offset = 0,
                                      std::size_t length = 0);

} // namespace ruvid::net::ByteArrayUtils
