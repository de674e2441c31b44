#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/core/Callback.hpp"
#include "platform/core/Signal.hpp"

namespace ruvid::net {

/// What the sender of one frame hears of its reply. Replies are handled one at a time, so that between the
/// two calls every frame delivered belongs to this reply.
struct ReplyCalls {
    /// Called when the reply has come or failed, before any of its frames is delivered.
    Callback<> opens;

    /// Called once: when the frames of its reply have been delivered, when that reply has failed, or at once
    /// when nothing is sent.
    Callback<> answered;
};

/// A line to the game server that carries whole frames, whatever it runs over.
class INetEngine {
public:
    virtual ~INetEngine() = default;

    /// Sends one frame with this content.
    virtual void write(ByteView message, ReplyCalls reply = {}) = 0;

    [[nodiscard]] virtual bool connected() const = 0;
    virtual void close() = 0;

    /// The content of each frame that arrives, in order. A listener that throws `protocol::FormatError` has
    /// the frames dropped that came with this one and are still to be delivered.
    Signal<ByteView> onPacket;

    /// Never emitted by a line that is open from its creation.
    Signal<> onConnect;
    Signal<> onDisconnect;
};

} // namespace ruvid::net
