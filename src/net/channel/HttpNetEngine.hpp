#pragma once

#include "net/channel/INetEngine.hpp"
#include "platform/core/SingletonFactory.hpp"

#include <string>

namespace ruvid::platform {
struct Response;
}

namespace ruvid::net {

/// The line to the game server: one HTTP POST for each frame that goes out, and any number of frames in each
/// reply. A frame is a big-endian 32-bit length and that many bytes.
///
/// Nothing is queued, matched or repeated. What fails is logged, and the game plays on.
class HttpNetEngine : public Singleton<HttpNetEngine>, public INetEngine {
public:
    /// Of a longer reply, only the frames that lie whole within this many bytes are handled. It lies far
    /// above any real reply, and keeps a broken server from stalling the game with a flood of frames.
    static constexpr std::size_t largestReply = 1 << 20;

    /// While the address is empty, nothing is sent.
    [[nodiscard]] const std::string& serviceUrl() const { return m_serviceUrl; }
    void setServiceUrl(std::string url) { m_serviceUrl = std::move(url); }

    /// Travels as a header of every request, for a server that keeps sessions. Ours does not.
    void setSessionId(std::string id) { m_sessionId = std::move(id); }

    void write(ByteView message, ReplyCalls reply = {}) override;
    [[nodiscard]] bool connected() const override { return !m_closed; }

    /// Ends all sending, for good.
    void close() override;

private:
    /// Takes what is kept of the reply (`largestReply` at most), and its whole length.
    void onResponse(const platform::Response& response, Bytes reply, std::size_t length);
    void deliver(Bytes reply, std::size_t length);

    std::string m_serviceUrl;
    std::string m_sessionId;
    bool m_closed = false;
};

} // namespace ruvid::net
