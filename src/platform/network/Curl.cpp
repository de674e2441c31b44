#include "platform/network/Curl.hpp"

#include <csignal>

namespace ruvid::platform {

CurlSession::CurlSession() {
    // Writing to a TLS connection that the peer has closed would otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);

    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
    m_share = curl_share_init();
    curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

CurlSession::~CurlSession() {
    curl_multi_cleanup(m_multi);
    curl_share_cleanup(m_share);
    curl_global_cleanup();
}

void CurlSession::perform() {
    int count = 0;
    curl_multi_perform(m_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
        CurlHandle* handle = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &handle);
        handle->m_result = message->data.result;
    }
}

CurlHandle::CurlHandle(CurlSession& session) : m_session(session) {
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_SHARE, session.m_share);
    set(CURLOPT_NOSIGNAL, 1L);

    // Without this, aborting a transfer waits for its name look-up, however long that takes.
    set(CURLOPT_QUICK_EXIT, 1L);
}

CurlHandle::~CurlHandle() {
    curl_multi_remove_handle(m_session.m_multi, m_easy);
    curl_easy_cleanup(m_easy);
}

void CurlHandle::start() {
    if (curl_multi_add_handle(m_session.m_multi, m_easy) != CURLM_OK)
        m_result = CURLE_FAILED_INIT;
}

} // namespace ruvid::platform
