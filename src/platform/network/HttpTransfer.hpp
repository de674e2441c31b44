#pragma once

#include "platform/core/Handle.hpp"
#include "platform/network/Curl.hpp"
#include "platform/network/Request.hpp"

namespace ruvid::platform {

/// One HTTP request under way. Its time-out runs on the game's clock.
///
/// It takes at most `bytesPerTurn` of its body in a turn of the loop, however fast the body comes: libcurl
/// holds the rest back until the next turn gives the transfer its share (`startTurn`). A receiver of the
/// body is handed what came only once libcurl has returned (`handOn`), since it may start or cancel
/// requests, and libcurl may neither add nor remove one from within its own call, nor outlive the transfer
/// that it is writing to.
class HttpTransfer {
public:
    HttpTransfer(CurlSession& session, Request request);

    /// Gives the transfer this turn's share of its body. One that stopped at the end of its last share goes
    /// on.
    void startTurn();

    /// Whether it stopped at the end of this turn's share, with more of its body to come.
    [[nodiscard]] bool isPaused() const { return m_isPaused; }

    /// Whether a piece of the body waits for the receiver.
    [[nodiscard]] bool hasArrived() const { return !m_arrived.empty(); }

    /// Gives the receiver what has come of the body since it was last handed on, and tells whether it took
    /// it: a receiver that refuses it, throws or has died does not. The receiver may destroy the transfer, so
    /// nothing of it is touched after the receiver has been called, and its owner ends one that was refused
    /// (`refuse`).
    [[nodiscard]] bool handOn();

    /// Ends the transfer, which then fails.
    void refuse();

    /// The answer or the failure, once there is one.
    [[nodiscard]] std::optional<Response> takeResponse();

    /// The loaded fraction, if it is known and has grown since it was last taken.
    [[nodiscard]] std::optional<double> takeProgress();

private:
    static std::size_t receive(const char* data, std::size_t, std::size_t size, void* transfer);

    [[nodiscard]] bool passesLargestBody(std::size_t more);
    void keep(ByteView bytes);
    void configure();
    void addHeader(const std::string& line);
    void restartTimeout();
    [[nodiscard]] Response finish(CURLcode result);

    Request m_request;
    std::optional<Response> m_refusal;
    Bytes m_body;
    /// For the receiver: at most a turn's share, handed on in the same turn.
    Bytes m_arrived;
    /// Taken at the start: a receiver that dies on the way must not leave the rest of the body to be held.
    bool m_handsBodyOn = false;
    bool m_isTooLong = false;
    std::uintmax_t m_received = 0;
    std::size_t m_takenThisTurn = 0;
    bool m_isPaused = false;
    double m_progress = 0;
    Microseconds m_deadline{};
    Handle<curl_slist, CurlLibrary::freeList> m_headers;
    CurlHandle m_handle;
};

} // namespace ruvid::platform
