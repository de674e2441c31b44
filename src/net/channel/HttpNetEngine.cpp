#include "net/channel/HttpNetEngine.hpp"

#include "framework/log/Log.hpp"
#include "net/channel/IoBuffer.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/network/Http.hpp"
#include "protocol/codec/BigEndian.hpp"

namespace ruvid::net {

namespace {

constexpr std::size_t lengthSize = sizeof(std::uint32_t);

/// Views of the frames that are whole. Throws `protocol::FormatError` for a reply that must not be handled.
std::vector<ByteView> cutFrames(IoBuffer& reply) {
    if (reply.remaining() > HttpNetEngine::largestReply)
        throw protocol::FormatError(fmt::format("A reply of {} bytes is too large.", reply.remaining()));

    std::vector<ByteView> frames;
    while (reply.prefixedDataAvailable(lengthSize)) {
        if (frames.size() == HttpNetEngine::mostFrames)
            throw protocol::FormatError("A reply has too many frames.");
        frames.push_back(reply.takePrefixedData(lengthSize));
    }
    return frames;
}

} // namespace

void HttpNetEngine::write(ByteView message, Callback<> answered) {
    if (m_closed || m_serviceUrl.empty()) {
        if (!m_closed)
            Log::info(this, "No game server is set: the message is not sent.");
        answered();
        return;
    }

    platform::Request request{.url = m_serviceUrl, .method = platform::HttpMethod::Post};
    if (!m_sessionId.empty())
        request.headers.push_back({"gogosessionid", m_sessionId});
    protocol::appendBigEndian(request.body, static_cast<std::uint32_t>(message.size()));
    request.body.insert(request.body.end(), message.begin(), message.end());

    Log::debug(this, "onOpen");
    const auto onDone = [this, answered](platform::Response& response) {
        // Also when a handler throws, so that nobody waits for good.
        const ScopeExit done(answered);
        onResponse(response);
    };
    platform::Http::instance().send(std::move(request), {this, onDone},
                                    {this, [this] { Log::debug(this, "onProgress"); }});
}

void HttpNetEngine::close() {
    m_closed = true;
    onDisconnect.emit();
}

void HttpNetEngine::onResponse(platform::Response& response) {
    switch (response.error) {
    case platform::LoadError::InputOutput:
        Log::debug(this, "onIoError ", response.errorText);
        break;
    case platform::LoadError::Security:
        Log::debug(this, "onSecurityError");
        break;
    case platform::LoadError::None:
        Log::debug(this, "onHttpStatus ", response.status);
        deliver(std::move(response.body));
        break;
    }
}

void HttpNetEngine::deliver(Bytes reply) try {
    // The whole reply is cut first, so that one with a broken length delivers nothing.
    IoBuffer buffer = IoBuffer::warp(std::move(reply));
    for (const ByteView frame : cutFrames(buffer))
        onPacket.emit(frame);
} catch (const protocol::FormatError& error) {
    // Left uncaught, this would let any hotspot's error page raise the alert that ends the game.
    Log::fatal(this, error.what());
}

} // namespace ruvid::net
