#pragma once

#include "net/gateway/MessageType.hpp"
#include "platform/network/TcpSocket.hpp"

#include <map>

namespace ruvid::net {

/// A TCP connection that speaks in frames, and hands each to the handler of its command.
///
/// A frame is its whole length, its command and its body; one that goes out ends in a running index. Each of
/// these numbers has 16 bits, most significant byte first.
class GameSocket : public Owner {
public:
    /// Takes the body of a frame, which is valid only during the call.
    using Handler = Callback<void(ByteView)>;

    GameSocket();

    /// Leaves nothing of an earlier connection. The outcome is `connected` or `failed`.
    void connect(const std::string& host, int port);
    void close();
    [[nodiscard]] bool isConnected() const { return m_socket.isConnected(); }

    /// Replaces the command's handler. An empty one is ignored.
    void registerHandler(MessageType command, Handler handler);
    void unRegister(MessageType command);

    /// Throws `std::length_error` when the body is too long for the length field.
    void sendPackage(MessageType command, ByteView body);

    /// Asks a portal's proxy to forward this connection to `host`.
    void sendQQHead(std::string_view host);

    Signal<> connected;
    Signal<> closedByPeer;

    /// The connection could not be made, or broke.
    Signal<> failed;

    /// The connection carried something that is no frame, and is closed.
    Signal<> garbled;

    /// For watching the traffic: "Send" or "Recived", and the command, which is 0 for the signals above.
    Signal<std::string_view, int> agentOutput;

private:
    void onData(ByteView arrived);
    void dispatch(MessageType command, ByteView body);
    void notify(std::string_view name, const Signal<>& signal);

    platform::TcpSocket m_socket;
    std::map<MessageType, Handler> m_handlers;
    std::uint16_t m_messageIndex = 0;

    /// What has arrived, of which the first `m_cut` bytes have been dispatched.
    Bytes m_pending;
    std::size_t m_cut = 0;

    /// A copy of the body, since its handler may close the connection and so empty `m_pending`.
    Bytes m_body;
};

} // namespace ruvid::net
