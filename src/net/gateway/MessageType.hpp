#pragma once

#include <cstdint>

namespace ruvid::net {

/// The commands of the login gateway: `CG_` from the game, `GC_` to it.
enum class MessageType : std::int16_t {
    GC_HANDSHAKE = 511,
    CG_HANDSHAKE2 = 528,
};

} // namespace ruvid::net
