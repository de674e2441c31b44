#pragma once

#include "net/gateway/AbstractMessageReceiver.hpp"

namespace ruvid::net {

/// Owns a `GameSocket` and its receivers, and tells a subclass what becomes of the connection.
class TCPService : public Owner {
public:
    void connect(const std::string& host, int port) { m_socket.connect(host, port); }
    void close() { m_socket.close(); }
    [[nodiscard]] bool connected() const { return m_socket.isConnected(); }

    /// Without a connection, these write nothing and report the loss.
    void sendPackage(MessageType command, ByteView body);
    void sendQQHead(std::string_view host);

    /// A receiver's handlers last from one connection to the next.
    void registerMessageReciever(AbstractMessageReceiver& receiver);
    void removeMessageReciver(AbstractMessageReceiver& receiver);

protected:
    TCPService();

    GameSocket& socket() { return m_socket; }

    virtual void onConnect() = 0;
    virtual void onDisConnect() = 0;
    virtual void onConnectFailed() = 0;

    /// The connection carried something that is no frame, and was closed.
    virtual void onGarbled() = 0;

    /// Something was to be sent while there was no connection.
    virtual void lossContnect() = 0;

private:
    GameSocket m_socket;
};

} // namespace ruvid::net
