/*
 * Listens on a loopback port that the system picks, and serves one client at a time from a single
 * thread. `serve` waits on the listener and the current client together, and `Client::attend` cuts
 * the received bytes into packets and answers the handshakes among them. The client lives inside
 * `serve`, so it needs no lock. The destructor ends the thread by shutting the listener down.
 */
#include "standin/Gateway.hpp"

#include "standin/Framing.hpp"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <optional>
#include <system_error>

namespace standin {

using ruvid::platform::FileDescriptor;

namespace {

constexpr std::size_t handshakeRequest = 528;
constexpr std::size_t handshakeReply = 511;
constexpr std::size_t fieldSize = 2;
// A packet starts with its length and its type, two bytes each. The length includes these four
// bytes, so the handshake's reply, which has no content, is 00 04 01 FF.
constexpr std::size_t headerSize = 2 * fieldSize;

struct Client {
    /// Reads what has arrived and answers it. False when the line is dead or carries nonsense.
    bool attend() {
        std::array<char, 1024> buffer{};
        // Zero means that the client has closed the line, and a negative count is an error.
        const ssize_t count = recv(socket.get(), buffer.data(), buffer.size(), 0);
        if (count <= 0)
            return false;
        received.append(buffer.data(), static_cast<std::size_t>(count));

        // One read may bring several packets or just a part of one. Whole packets are taken off
        // the front, and the rest stays in `received` for the next call.
        while (received.size() >= headerSize) {
            const std::size_t length = numberIn(received.substr(0, fieldSize));
            // A length of 0 would erase nothing below and keep this loop running forever.
            if (length < headerSize)
                return false;
            if (length > received.size())
                break;
            if (numberIn(received.substr(fieldSize, fieldSize)) == handshakeRequest) {
                const std::string reply =
                    bigEndian(headerSize, fieldSize) + bigEndian(handshakeReply, fieldSize);
                // Without `MSG_NOSIGNAL`, writing to a client that has gone would raise SIGPIPE,
                // which ends the process by default.
                send(socket.get(), reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            received.erase(0, length);
        }
        return true;
    }

    FileDescriptor socket;
    std::string received;
};

} // namespace

// The port is left at 0, so `bind` takes a free one and `getsockname` writes it back into
// `address`. The thread starts last, when the listener and the port are ready.
Gateway::Gateway() : m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_listener.get(), generic, size) != 0 || listen(m_listener.get(), SOMAXCONN) != 0 ||
        getsockname(m_listener.get(), generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "The gateway cannot listen");
    m_port = ntohs(address.sin_port);
    m_thread = std::jthread([this] { serve(); });
}

// `m_thread` is declared last and therefore joined first, while the listener it uses still exists.
Gateway::~Gateway() {
    // This wakes the thread, whose next `accept` fails.
    shutdown(m_listener.get(), SHUT_RDWR);
}

void Gateway::serve() const {
    std::optional<Client> client;
    while (true) {
        // `poll` skips a negative descriptor, so -1 stands for no client. `revents` starts at 0,
        // and an interrupted `poll` just leads to another round.
        std::array watched{pollfd{m_listener.get(), POLLIN},
                           pollfd{client ? client->socket.get() : -1, POLLIN}};
        poll(watched.data(), watched.size(), -1);
        if (watched[0].revents != 0) {
            FileDescriptor next(accept4(m_listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
            if (!next)
                return;
            // A new caller replaces the current client, along with any half-received packet.
            client.emplace(std::move(next));
        } else if (watched[1].revents != 0 && !client->attend()) {
            client.reset();
        }
    }
}

} // namespace standin
