#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/core/Callback.hpp"
#include "platform/core/Signal.hpp"

namespace ruvid::net {

/// A line to the game server that carries whole frames, whatever it runs over.
class INetEngine {
public:
    virtual ~INetEngine() = default;

    /// Sends one frame with this content. `answered` is called once: when the frames of its reply have been
    /// delivered, when that reply has failed, or at once when nothing is sent.
    virtual void write(ByteView message, Callback<> answered = {}) = 0;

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
