#pragma once

#include "platform/core/Callback.hpp"
#include "protocol/Message.hpp"

#include <map>

namespace ruvid::net {

/// Who handles each type of message that the server sends.
class MessageHandlerConfig {
public:
    /// Replaces an earlier handler of that type.
    template <typename Reply>
    void addHandler(Callback<void(const Reply&)> handler) {
        m_handlers[protocol::MessageClass::of<Reply>()] = [handler](const protocol::Message& message) {
            handler(std::get<Reply>(message));
        };
    }

    /// Hands the message to its handler. False when there is none.
    bool handle(const protocol::Message& message) const {
        const auto entry = m_handlers.find(protocol::MessageClass(message));
        if (entry == m_handlers.end())
            return false;
        entry->second(message);
        return true;
    }

private:
    std::map<protocol::MessageClass, Callback<void(const protocol::Message&)>> m_handlers;
};

} // namespace ruvid::net
