#pragma once

namespace ruvid::net {
class MessageHandlerConfig;
}

namespace ruvid::shell {

/// Binds each message that the game server sends to its handler. A handler keeps no memory of the request
/// that caused a reply, and takes an unrequested one just the same.
void registerReplyHandlers(net::MessageHandlerConfig& config);

} // namespace ruvid::shell
