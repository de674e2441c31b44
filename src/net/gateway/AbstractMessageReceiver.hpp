#pragma once

#include "net/gateway/GameSocket.hpp"

namespace ruvid::net {

/// The base of a module that handles some of the gateway's commands.
class AbstractMessageReceiver : public Owner {
public:
    using Observers = std::map<MessageType, GameSocket::Handler>;

    /// The handlers by command, which are gathered on the first call.
    const Observers& collectObservers();

protected:
    /// Calls `registerHandler` for each command.
    virtual void registObservers() = 0;

    /// Replaces the command's handler. Throws `std::invalid_argument` for an empty one.
    void registerHandler(MessageType command, GameSocket::Handler handler);

private:
    Observers m_observers;
    bool m_collected = false;
};

} // namespace ruvid::net
