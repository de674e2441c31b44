#include "net/channel/HttpNetEngine.hpp"

#include "framework/log/Log.hpp"
#include "net/channel/IoBuffer.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/network/Http.hpp"
#include "protocol/codec/BigEndian.hpp"

namespace ruvid::net {

namespace {

constexpr std::size_t lengthSize = sizeof(std::uint32_t);
constexpr std::string_view postedType = "application/octet-stream";

} // namespace

void HttpNetEngine::write(ByteView message, ReplyCalls reply) {
    if (m_closed)
        return reply.answered();
    if (m_serviceUrl.empty()) {
        Log::info(this, "No game server is set: the message is not sent.");
        return reply.answered();
    }

    platform::Request request{.url = m_serviceUrl,
                              .method = platform::HttpMethod::Post,
                              .headers = {{"Content-Type", std::string(postedType)}}};
    if (!m_sessionId.empty())
        request.headers.push_back({"gogosessionid", m_sessionId});
    protocol::appendBigEndian(request.body, static_cast<std::uint32_t>(message.size()));
    request.body.insert(request.body.end(), message.begin(), message.end());

    Log::debug(this, "onOpen");
    const auto onDone = [this, reply](platform::Response& response) {
        reply.opens();
        // Also when a handler throws, so that nobody waits for good.
        const ScopeExit done(reply.answered);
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
    const std::size_t size = reply.size();
    if (size > largestReply)
        reply.resize(largestReply);

    // The whole reply is cut first, so that one with a broken length delivers nothing.
    IoBuffer buffer = IoBuffer::warp(std::move(reply));
    const std::vector<ByteView> frames = buffer.takeWholeFrames(lengthSize);
    if (size > largestReply)
        Log::fatal(this, "A reply of ", size, " bytes is longer than ", largestReply, ": its first ",
                   frames.size(), " frames are handled, and the ", size - buffer.position(),
                   " bytes after them are not.");
    for (const ByteView frame : frames)
        onPacket.emit(frame);
} catch (const protocol::FormatError& error) {
    // Left uncaught, this would let any hotspot's error page raise the alert that ends the game.
    Log::fatal(this, error.what());
}

} // namespace ruvid::net
