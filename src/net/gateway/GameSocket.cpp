/*
 * Speaks the gateway's frame protocol over a TcpSocket. Arriving bytes enter through onData, which
 * joins them until a frame is whole and has dispatch call the handler of its command; changes of
 * the connection go through notify. m_pending and m_cut carry unfinished input from one arrival to
 * the next. Going out, sendPackage wraps a body in its header and index.
 */
#include "net/gateway/GameSocket.hpp"

#include "framework/log/Log.hpp"
#include "protocol/codec/BigEndian.hpp"

namespace ruvid::net {

using protocol::appendBigEndian;
using protocol::readBigEndian;

namespace {

using Length = std::uint16_t;

constexpr std::size_t headerSize = sizeof(Length) + sizeof(MessageType);
constexpr Milliseconds connectTimeout = 15s;

} // namespace

GameSocket::GameSocket() {
    m_socket.received.connect({this, &GameSocket::onData});
    m_socket.connected.connect({this, [this] { notify("connect", connected); }});
    m_socket.closed.connect({this, [this] { notify("close", closedByPeer); }});
    m_socket.failed.connect({this, [this] { notify("ioError", failed); }});
}

void GameSocket::connect(const std::string& host, int port) {
    close();
    m_socket.connect(host, port, connectTimeout);
}

void GameSocket::close() {
    m_socket.close();
    // Leftover bytes must go, or the next connection's first frame would be read from the middle
    // of an old one. Registered handlers stay.
    m_pending.clear();
    m_cut = 0;
}

void GameSocket::registerHandler(MessageType command, Handler handler) {
    if (handler && !m_handlers.insert_or_assign(command, std::move(handler)).second)
        Log::debug(this, "Warning  ", command, " has already been registed to GameSocket");
}

void GameSocket::unRegister(MessageType command) {
    if (m_handlers.erase(command) == 0)
        Log::debug(this, "Cannot find the type: ", command);
}

void GameSocket::sendPackage(MessageType command, ByteView body) {
    // The length counts itself and the index too: a body of 10 bytes gives 4 + 10 + 2 = 16, and
    // the longest that fits is 65535 - 6 = 65529.
    const std::size_t length = headerSize + body.size() + sizeof m_messageIndex;
    if (!std::in_range<Length>(length))
        throw std::length_error(fmt::format("{} bytes do not fit into a gateway frame.", body.size()));

    Log::debug(this, "Send: ", command);
    agentOutput.emit("Send", fmt::underlying(command));

    Bytes frame;
    appendBigEndian(frame, static_cast<Length>(length));
    appendBigEndian(frame, fmt::underlying(command));
    frame.insert(frame.end(), body.begin(), body.end());
    // The index moves on with each package and wraps from 65535 to 0.
    appendBigEndian(frame, m_messageIndex++);
    m_socket.write(frame);
}

void GameSocket::sendQQHead(std::string_view host) {
    // This goes out as plain text, with no header and no index, so m_messageIndex does not move.
    m_socket.write(asBytes(fmt::format("tgw_l7_forward\r\nHost:{}\r\n\r\n", host)));
}

void GameSocket::onData(ByteView arrived) {
    // Dispatched bytes are erased once for each arrival rather than after each frame, and m_cut
    // returns to 0 to match the new start.
    m_pending.erase(m_pending.begin(),
                    m_pending.begin() + static_cast<std::ptrdiff_t>(std::exchange(m_cut, 0)));
    m_pending.insert(m_pending.end(), arrived.begin(), arrived.end());

    while (m_pending.size() - m_cut >= headerSize) {
        const ByteView rest = ByteView(m_pending).subspan(m_cut);
        const std::size_t length = readBigEndian<Length>(rest);
        if (length < headerSize) {
            // There is no telling where the next frame would begin.
            close();
            notify("ioError", garbled);
            return;
        }
        // The frame is still incomplete: if it says 10 and 7 bytes are here, they wait in
        // m_pending for the next arrival.
        if (length > rest.size())
            return;

        // The cut moves before the handler runs. If the handler calls close, m_pending is empty
        // and m_cut is 0 afterwards, so the loop ends; if it throws, the frame is not dispatched
        // again.
        m_cut += length;
        m_body.assign(rest.data() + headerSize, rest.data() + length);
        dispatch(MessageType{readBigEndian<std::int16_t>(rest.subspan(sizeof(Length)))}, m_body);
    }
}

void GameSocket::dispatch(MessageType command, ByteView body) {
    Log::debug(this, "Recived: ", command);
    agentOutput.emit("Recived", fmt::underlying(command));

    if (const auto entry = m_handlers.find(command); entry != m_handlers.end())
        Handler(entry->second)(body); // A copy, since a handler may unregister itself.
    else
        Log::debug(this, "Warning  No handle was found for type: ", command);
}

void GameSocket::notify(std::string_view name, const Signal<>& signal) {
    Log::debug(this, "Recived: ", name);
    agentOutput.emit("Recived", 0);
    // A single package that a listener of connected sends on a fresh socket takes index 0, and the
    // first one after this call takes 0 again.
    signal.emit();

    // Only now, because the gateway does not count the handshake that `connected` sets off.
    m_messageIndex = 0;
}

} // namespace ruvid::net
