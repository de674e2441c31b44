#pragma once

#include "platform/core/Bytes.hpp"

#include <optional>

namespace ruvid::platform {

[[nodiscard]] Bytes zlibCompress(ByteView bytes);

/// None when the stream is damaged or cut short, or would grow beyond `limit` bytes.
[[nodiscard]] std::optional<Bytes> zlibDecompress(ByteView stream, std::size_t limit = 256 << 20);

} // namespace ruvid::platform
