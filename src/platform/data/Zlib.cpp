/*
 * Packs bytes into a zlib stream and unpacks them again, wholly in memory, with an output buffer
 * that grows until the stream ends or passes the caller's limit.
 */
#include "platform/data/Zlib.hpp"

#include "platform/core/ScopeExit.hpp"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace ruvid::platform {

Bytes zlibCompress(ByteView bytes) {
    uLongf size = compressBound(bytes.size());
    Bytes stream(size);
    if (compress(stream.data(), &size, bytes.data(), bytes.size()) != Z_OK)
        throw std::bad_alloc();
    stream.resize(size);
    return stream;
}

std::optional<Bytes> zlibDecompress(ByteView stream, std::size_t limit) {
    constexpr std::size_t smallestStep = 16 << 10;

    z_stream state{.next_in = stream.data(), .avail_in = static_cast<uInt>(stream.size())};
    if (inflateInit(&state) != Z_OK)
        throw std::bad_alloc();
    const ScopeExit release([&] { inflateEnd(&state); });

    Bytes bytes;
    int status = Z_OK;
    while (status == Z_OK && state.total_out <= limit) {
        // The buffer holds 16 KiB at first, then 48 and 112 as each fills up. The one byte beyond
        // `limit` tells a stream that is too long from one that fits exactly.
        bytes.resize(std::min(2 * state.total_out + smallestStep, limit + 1));
        state.next_out = bytes.data() + state.total_out;
        state.avail_out = static_cast<uInt>(bytes.size() - state.total_out);
        status = inflate(&state, Z_NO_FLUSH);
    }
    // A stream cut short ends the loop with Z_BUF_ERROR.
    if (status != Z_STREAM_END || state.total_out > limit)
        return std::nullopt;
    bytes.resize(state.total_out);
    return bytes;
}

} // namespace ruvid::platform
