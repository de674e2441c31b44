#pragma once

#include "framework/system/Controller.hpp"
#include "net/gateway/MessageManager.hpp"

namespace ruvid::shell {

/// Registers the receivers of the gateway's commands. The game has none beyond the handshake.
class MessageController : public Controller {
protected:
    void initController() override {}

    template <std::derived_from<net::AbstractMessageReceiver> Receiver>
    static void registMessage() {
        net::MessageManager::instance().registerMessageReciever(SingletonFactory::get<Receiver>());
    }
};

} // namespace ruvid::shell
