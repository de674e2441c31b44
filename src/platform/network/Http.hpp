#pragma once

#include "platform/core/SingletonFactory.hpp"
#include "platform/network/Request.hpp"

namespace ruvid::platform {

class CurlSession;
class HttpTransfer;

/// Sends HTTP requests without ever blocking the loop.
///
/// Only http and https are spoken, also after a redirect; certificates are verified; cookies last for the
/// run. Every request that is not cancelled is answered exactly once, from the loop. An answer with any
/// status is `ok`: what a status means is for the caller to say. Without libcurl, every request fails, as
/// if the game were offline.
class Http : public Singleton<Http> {
public:
    static constexpr Milliseconds probeTimeout = 3s;

    Http();
    ~Http() override;

    RequestId send(Request request, ResponseCallback onDone, ProgressCallback onProgress = {});

    /// Asks with one HEAD request whether the address answers with a success.
    RequestId probe(std::string url, Callback<void(bool reachable)> onDone, std::vector<Header> headers = {});

    /// Ends a request without an answer.
    void cancel(RequestId id);

    [[nodiscard]] bool isIdle() const { return m_pending.empty(); }

private:
    struct Pending {
        RequestId id;
        std::unique_ptr<HttpTransfer> transfer; ///< Null without libcurl.
        ResponseCallback onDone;
        ProgressCallback onProgress;
    };

    void poll();
    void attend(RequestId id);
    void refuse(RequestId id);
    [[nodiscard]] Pending* find(RequestId id);

    void startSession();

    std::unique_ptr<CurlSession> m_session;
    std::optional<std::string> m_missingLibrary;
    std::vector<Pending> m_pending;
    std::uint64_t m_requestsMade = 0;
};

} // namespace ruvid::platform
