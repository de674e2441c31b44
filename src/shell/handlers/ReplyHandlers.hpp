#pragma once

namespace ruvid::net {
class MessageHandlerConfig;
}

namespace ruvid::shell {

/// Binds each message that the game server sends to its handler. A handler keeps no memory of the request
/// that caused a reply, and takes an unrequested one just the same, apart from the archive: that replaces
/// the save, and is taken only while a download of ours awaits its answer.
void registerReplyHandlers(net::MessageHandlerConfig& config);

} // namespace ruvid::shell
