#pragma once

#include "platform/core/SharedLibrary.hpp"

// Its checks of the options' types are macros named as the functions, which would stand in for the members.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <memory>
#include <optional>

namespace ruvid::platform {

/// libcurl's functions. Linked, curl and the libraries of its protocols would add some 6 ms to every start,
/// so they are opened beside the loop, early in the start (`openAhead`).
class CurlLibrary {
    SharedLibrary m_library{"curl", 4};

public:
    RUVID_IMPORT(m_library, curl_easy_cleanup);
    RUVID_IMPORT(m_library, curl_easy_getinfo);
    RUVID_IMPORT(m_library, curl_easy_init);
    RUVID_IMPORT(m_library, curl_easy_pause);
    RUVID_IMPORT(m_library, curl_easy_recv);
    RUVID_IMPORT(m_library, curl_easy_send);
    RUVID_IMPORT(m_library, curl_easy_setopt);
    RUVID_IMPORT(m_library, curl_easy_strerror);
    RUVID_IMPORT(m_library, curl_global_cleanup);
    RUVID_IMPORT(m_library, curl_global_init);
    RUVID_IMPORT(m_library, curl_multi_add_handle);
    RUVID_IMPORT(m_library, curl_multi_cleanup);
    RUVID_IMPORT(m_library, curl_multi_info_read);
    RUVID_IMPORT(m_library, curl_multi_init);
    RUVID_IMPORT(m_library, curl_multi_perform);
    RUVID_IMPORT(m_library, curl_multi_remove_handle);
    RUVID_IMPORT(m_library, curl_share_cleanup);
    RUVID_IMPORT(m_library, curl_share_init);
    RUVID_IMPORT(m_library, curl_share_setopt);
    RUVID_IMPORT(m_library, curl_slist_append);
    RUVID_IMPORT(m_library, curl_slist_free_all);

    /// Gives a list of headers back, for a `Handle`.
    static void freeList(curl_slist* list);
};

/// Throws `LibraryError` when the library is not installed.
const CurlLibrary& curl();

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
        curl().curl_easy_setopt(m_easy, option, value);
    }

    template <typename Value>
    [[nodiscard]] Value info(CURLINFO what) const {
        Value value{};
        curl().curl_easy_getinfo(m_easy, what, &value);
        return value;
    }

    void start();

    /// Lets a transfer that its write function paused go on. What it held back arrives within this call.
    void resume();

    /// None until the transfer has ended.
    [[nodiscard]] std::optional<CURLcode> result() const { return m_result; }

    [[nodiscard]] CURL* get() const { return m_easy; }

private:
    friend class CurlSession;

    CurlSession& m_session;
    CURL* m_easy = curl().curl_easy_init();
    std::optional<CURLcode> m_result;
};

} // namespace ruvid::platform
