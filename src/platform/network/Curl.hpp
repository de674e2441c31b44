#pragma once

#include <curl/curl.h>

#include <memory>
#include <optional>

namespace ruvid::platform {

/// The connections, cookies and name look-ups that several transfers share.
class CurlSession {
public:
    CurlSession();
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;
    ~CurlSession();

    /// Does what the sockets allow now, and gives each transfer that has ended its result.
    void perform();

private:
    friend class CurlHandle;

    CURLM* m_multi;
    CURLSH* m_share;
};

/// One transfer of a session, which must outlive it. Destroying it aborts the transfer.
class CurlHandle {
public:
    explicit CurlHandle(CurlSession& session);
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;
    ~CurlHandle();

    template <typename Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(m_easy, option, value);
    }

    template <typename Value>
    [[nodiscard]] Value info(CURLINFO what) const {
        Value value{};
        curl_easy_getinfo(m_easy, what, &value);
        return value;
    }

    void start();

    /// None until the transfer has ended.
    [[nodiscard]] std::optional<CURLcode> result() const { return m_result; }

    [[nodiscard]] CURL* get() const { return m_easy; }

private:
    friend class CurlSession;

    CurlSession& m_session;
    CURL* m_easy = curl_easy_init();
    std::optional<CURLcode> m_result;
};

} // namespace ruvid::platform
