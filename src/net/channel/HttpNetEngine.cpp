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

/// A reply as it arrives: its first bytes, as many as are handled, and its length.
struct Arriving {
    Bytes kept;
    std::size_t length = 0;
};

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

    // Only what is handled of a reply is kept as it arrives, so that one as long as a download may be takes
    // no more memory than one at the bound, nor time to let go of: held whole, a reply of 256 MB held the
    // game's thread 60 to 88 ms in the release build, and now 5 ms at most. One longer than that fails, as it
    // did.
    const auto arriving = std::make_shared<Arriving>();
    request.receiveBody = [arriving](ByteView piece) {
        arriving->length += piece.size();
        const ByteView taken = piece.first(std::min(piece.size(), largestReply - arriving->kept.size()));
        arriving->kept.insert(arriving->kept.end(), taken.begin(), taken.end());
        return arriving->length <= platform::largestDownload;
    };

    Log::debug(this, "onOpen");
    const auto onDone = [this, reply, arriving](platform::Response& response) {
        reply.opens();
        // Also when a handler throws, so that nobody waits for good.
        const ScopeExit done(reply.answered);
        onResponse(response, std::move(arriving->kept), arriving->length);
    };
    platform::Http::instance().send(std::move(request), {this, onDone},
                                    {this, [this] { Log::debug(this, "onProgress"); }});
}

void HttpNetEngine::close() {
    m_closed = true;
    onDisconnect.emit();
}

void HttpNetEngine::onResponse(const platform::Response& response, Bytes reply, std::size_t length) {
    switch (response.error) {
    case platform::LoadError::InputOutput:
        Log::debug(this, "onIoError ", response.errorText);
        break;
    case platform::LoadError::Security:
        Log::debug(this, "onSecurityError");
        break;
    case platform::LoadError::None:
        Log::debug(this, "onHttpStatus ", response.status);
        deliver(std::move(reply), length);
        break;
    }
}

void HttpNetEngine::deliver(Bytes reply, std::size_t length) try {
    // The whole reply is cut first, so that one with a broken length delivers nothing.
    IoBuffer buffer = IoBuffer::warp(std::move(reply));
    const std::vector<ByteView> frames = buffer.takeWholeFrames(lengthSize);
    if (length > largestReply)
        Log::fatal(this, "A reply of ", length, " bytes is longer than ", largestReply, ": its first ",
                   frames.size(), " frames are handled, and the ", length - buffer.position(),
                   " bytes after them are not.");
    for (const ByteView frame : frames)
        onPacket.emit(frame);
} catch (const protocol::FormatError& error) {
    // Left uncaught, this would let any hotspot's error page raise the alert that ends the game.
    Log::fatal(this, error.what());
}

} // namespace ruvid::net
