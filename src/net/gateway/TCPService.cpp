/*
 * Passes the socket's signals to the subclass's hooks, and checks the connection before each send.
 */
#include "net/gateway/TCPService.hpp"

namespace ruvid::net {

// The hooks are virtual and still without a body here, so no signal may fire until the subclass
// has been constructed.
TCPService::TCPService() {
    m_socket.connected.connect({this, &TCPService::onConnect});
    m_socket.closedByPeer.connect({this, &TCPService::onDisConnect});
    m_socket.failed.connect({this, &TCPService::onConnectFailed});
    m_socket.garbled.connect({this, &TCPService::onGarbled});
}

void TCPService::sendPackage(MessageType command, ByteView body) {
    if (connected())
        m_socket.sendPackage(command, body);
    else
        lossContnect();
}

void TCPService::sendQQHead(std::string_view host) {
    if (connected())
        m_socket.sendQQHead(host);
    else
        lossContnect();
}

void TCPService::registerMessageReciever(AbstractMessageReceiver& receiver) {
    for (const auto& [command, handler] : receiver.collectObservers())
        m_socket.registerHandler(command, handler);
}

// Only the command is passed on, not the handler, so collectObservers must still name the same
// commands as at registration.
void TCPService::removeMessageReciver(AbstractMessageReceiver& receiver) {
    for (const auto& [command, handler] : receiver.collectObservers())
        m_socket.unRegister(command);
}

} // namespace ruvid::net
