#pragma once

#include "net/channel/INetEngine.hpp"
#include "net/channel/MessageHandlerConfig.hpp"
#include "net/channel/XmlMessageMapping.hpp"
#include "platform/core/Signal.hpp"
#include "platform/core/SingletonFactory.hpp"

namespace ruvid::net {

class XmlReply;

/// The game's end of the channel to its server. At the start it loads the message mapping and the game
/// tables; from then on it turns messages into frames, and frames into calls of their handlers.
///
/// Nothing in the game waits for the server: what cannot be sent or handled is logged and dropped.
class Services : public Singleton<Services> {
public:
    using HandlerRegistration = Callback<void(MessageHandlerConfig&)>;

    /// Loads the mapping, then the tables, then has the handlers registered and opens the channel.
    /// Without its tables there is no game, so a library that is missing or damaged is a `StartError`.
    void loadDatas(HandlerRegistration registerHandlers);

    /// Whether `loadDatas` has come to its end, of which `ready` tells.
    [[nodiscard]] bool isReady() const { return m_ready; }
    Signal<> ready;

    /// `reply` hears of the reply, as the channel's `write` tells; `answered` is called at once when the
    /// message is not sent.
    void sendProtobuf(const protocol::Message& message, ReplyCalls reply = {});

    /// Each is empty until `loadDatas` has come to it.
    [[nodiscard]] const MessageMapping& xmlMessageMapping() const { return m_mapping; }
    [[nodiscard]] const auto& handlerMap() const { return m_handlers.handlerMap(); }

private:
    void onMappingLoaded(const XmlReply& mapping);
    void loadMessageDatas();
    void registScHandlers();
    void onPacket(ByteView frame);

    XmlMessageMapping m_mapping;
    MessageHandlerConfigImpl m_handlers;
    HandlerRegistration m_registerHandlers;
    bool m_ready = false;
};

} // namespace ruvid::net
