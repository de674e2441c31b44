#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/core/Signal.hpp"
#include "platform/core/Time.hpp"

#include <string>

namespace ruvid::platform {

/// A TCP client that never blocks the loop. It can be connected again and again.
/// Its signals come from the loop, and a listener may close, reconnect or destroy the socket.
class TcpSocket : public Owner {
public:
    static constexpr Milliseconds defaultTimeout = 20s;

    TcpSocket();
    ~TcpSocket() override;

    /// Closes what was open, and answers with `connected` or `failed`.
    void connect(const std::string& host, int port, Milliseconds timeout = defaultTimeout);

    /// Sends at once what the system takes, and the rest as soon as it can. Ignored while not connected.
    void write(ByteView bytes);

    /// Closes from this side, which no signal tells of.
    void close();

    [[nodiscard]] bool isConnected() const;

    Signal<> connected;

    /// The bytes are valid only during the call.
    Signal<ByteView> received;

    /// The peer has closed the connection.
    Signal<> closed;

    /// The connection could not be made, or broke.
    Signal<const std::string&> failed;

private:
    struct Link;

    void poll();
    void pollConnecting();
    void pollConnected();
    void fail(const std::string& reason);

    std::unique_ptr<Link> m_link;
};

} // namespace ruvid::platform
