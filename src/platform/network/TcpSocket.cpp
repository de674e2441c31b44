/*
 * Runs a plain TCP connection over libcurl, driven by the event loop's `poll` signal. `connect`
 * starts it, `pollConnecting` waits for it or its deadline, and `pollConnected` then sends what is
 * queued and reads once a turn. A null `m_link` means closed, and `established` tells the two
 * phases apart. Closing drops the link with any unsent bytes. Signals are emitted as the last
 * step, after the state has changed, since a listener may close the socket.
 */
#include "platform/network/TcpSocket.hpp"

#include "platform/core/EventLoop.hpp"
#include "platform/network/Curl.hpp"

#include <fmt/format.h>

#include <array>

namespace ruvid::platform {

/// One connection. libcurl makes it, since it can look up a name and try each address without blocking.
struct TcpSocket::Link {
    CurlSession session;
    // Declared after the session that it is built on, so that it is also destroyed before it.
    CurlHandle handle{session};
    Microseconds deadline{};
    bool established = false;
    Bytes unsent;
    CURLcode sendResult = CURLE_OK;

    // Sends until the queue is empty or the socket takes no more. If 4 of 10 bytes go out, those 4
    // are erased and the other 6 tried next; on CURLE_AGAIN they wait for the next poll. A broken
    // result stays in `sendResult`, which stops later sends.
    void flush() {
        std::size_t sent = 0;
        while (!unsent.empty() && !isBroken(sendResult)) {
            sendResult = curl().curl_easy_send(handle.get(), unsent.data(), unsent.size(), &sent);
            if (sendResult != CURLE_OK)
                return;
            unsent.erase(unsent.begin(), unsent.begin() + static_cast<std::ptrdiff_t>(sent));
        }
    }

    static bool isBroken(CURLcode result) { return result != CURLE_OK && result != CURLE_AGAIN; }
};

namespace {

/// The empty text, which cannot be connected to, for a host that would be read as more than a host.
std::string urlOf(const std::string& host, int port) {
    if (host.empty() || host.find_first_of("/?#@") != std::string::npos || port <= 0)
        return {};
    const bool isIpv6 = host.find(':') != std::string::npos;
    return isIpv6 ? fmt::format("http://[{}]:{}", host, port) : fmt::format("http://{}:{}", host, port);
}

} // namespace

TcpSocket::TcpSocket() = default;
TcpSocket::~TcpSocket() = default;

void TcpSocket::connect(const std::string& host, int port, Milliseconds timeout) {
    try {
        m_link = std::make_unique<Link>();
    } catch (const LibraryError& missing) {
        // Posted, so that `failed` comes from the loop and not from within `connect`. The text is
        // copied because the exception is gone by then.
        EventLoop::instance().post({this, [this, reason = std::string(missing.what())] { fail(reason); }});
        return;
    }
    m_link->deadline = Clock::instance().monotonic() + timeout;
    m_link->handle.set(CURLOPT_URL, urlOf(host, port).c_str());
    // libcurl stops once connected and sends no HTTP request, which leaves the socket to
    // `curl_easy_send` and `curl_easy_recv`.
    m_link->handle.set(CURLOPT_CONNECT_ONLY, 1L);
    m_link->handle.set(CURLOPT_PROXY, "");
    m_link->handle.start();
    EventLoop::instance().poll.connect({this, &TcpSocket::poll});
}

void TcpSocket::write(ByteView bytes) {
    // Bytes written before the connection stands are dropped, not queued.
    if (!isConnected())
        return;
    m_link->unsent.insert(m_link->unsent.end(), bytes.begin(), bytes.end());
    m_link->flush();
}

void TcpSocket::close() {
    m_link.reset();
}

bool TcpSocket::isConnected() const {
    return m_link && m_link->established;
}

void TcpSocket::poll() {
    if (isConnected())
        pollConnected();
    else if (m_link)
        pollConnecting();
}

void TcpSocket::pollConnecting() {
    m_link->session.perform();
    const auto result = m_link->handle.result();
    // No result yet compares unequal to CURLE_OK, so an unfinished attempt goes on to the deadline
    // check.
    if (result == CURLE_OK) {
        m_link->established = true;
        connected.emit();
    } else if (result || Clock::instance().monotonic() >= m_link->deadline) {
        fail(curl().curl_easy_strerror(result.value_or(CURLE_OPERATION_TIMEDOUT)));
    }
}

void TcpSocket::pollConnected() {
    m_link->flush();

    std::array<std::uint8_t, 64 << 10> buffer;
    std::size_t count = 0;
    const CURLcode result = curl().curl_easy_recv(m_link->handle.get(), buffer.data(), buffer.size(), &count);
    if (result == CURLE_OK && count > 0) {
        received.emit({buffer.data(), count});
    } else if (result == CURLE_OK) {
        // A successful read of no bytes means that the other side has closed the connection.
        close();
        closed.emit();
    } else if (Link::isBroken(result) || Link::isBroken(m_link->sendResult)) {
        // A failed send is reported only when a read brings nothing, so bytes that had already
        // arrived are delivered first.
        fail("The connection broke");
    }
}

void TcpSocket::fail(const std::string& reason) {
    close();
    failed.emit(reason);
}

} // namespace ruvid::platform
