#pragma once

#include "platform/core/Bytes.hpp"
#include "platform/core/Signal.hpp"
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
class HttpNetEngine : public Singleton<HttpNetEngine> {
public:
    /// While the address is empty, nothing is sent.
    [[nodiscard]] const std::string& serviceUrl() const { return m_serviceUrl; }
    void setServiceUrl(std::string url) { m_serviceUrl = std::move(url); }

    /// Posts one frame with this content.
    void write(ByteView message);

    [[nodiscard]] bool connected() const { return !m_closed; }

    /// Ends all sending, for good.
    void close();

    /// The content of each frame of a reply, in order. A listener that throws `protocol::FormatError` has the
    /// rest of that reply dropped.
    Signal<ByteView> onPacket;
    Signal<> onDisconnect;

private:
    void onResponse(platform::Response& response);
    void deliver(Bytes reply);

    std::string m_serviceUrl;
    bool m_closed = false;
};

} // namespace ruvid::net
