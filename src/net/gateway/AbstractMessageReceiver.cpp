/*
 * Gathers a module's handlers on demand: collectObservers runs registObservers, which fills
 * m_observers through registerHandler.
 */
#include "net/gateway/AbstractMessageReceiver.hpp"

#include "framework/log/Log.hpp"

namespace ruvid::net {

const AbstractMessageReceiver::Observers& AbstractMessageReceiver::collectObservers() {
    // The flag is set before registObservers runs, so a nested call does not begin the gathering
    // again.
    if (!std::exchange(m_collected, true))
        registObservers();
    return m_observers;
}

void AbstractMessageReceiver::registerHandler(MessageType command, GameSocket::Handler handler) {
    if (m_observers.contains(command))
        Log::debug(this, "Warning  ", command, " has already been registed");
    if (!handler)
        throw std::invalid_argument("Cannot registe a null hanlder");
    m_observers[command] = std::move(handler);
}

} // namespace ruvid::net
