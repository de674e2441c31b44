/*
 * Opens libcurl on first use and runs transfers on one multi handle. A `CurlHandle` stores its own
 * address in its easy handle, and `CurlSession::perform` reads it back to give the ended transfer
 * its result.
 */
#include "platform/network/Curl.hpp"

#include <csignal>

namespace ruvid::platform {

const CurlLibrary& curl() {
    // A throw leaves this unset, so the next call tries again.
    static const CurlLibrary functions;
    return functions;
}

void CurlLibrary::freeList(curl_slist* list) {
    curl().curl_slist_free_all(list);
}

CurlSession::CurlSession() {
    // Writing to a TLS connection that the peer has closed would otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);

    curl().curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl().curl_multi_init();
    m_share = curl().curl_share_init();
    curl().curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

CurlSession::~CurlSession() {
    curl().curl_multi_cleanup(m_multi);
    curl().curl_share_cleanup(m_share);
    curl().curl_global_cleanup();
}

void CurlSession::perform() {
    int count = 0;
    curl().curl_multi_perform(m_multi, &count);
    // Several transfers may end in one call, so the queue is drained.
    while (const CURLMsg* message = curl().curl_multi_info_read(m_multi, &count)) {
        CurlHandle* handle = nullptr;
        curl().curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &handle);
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

// curl wants a handle out of its multi handle before cleanup; one that was never started is
// removed without harm.
CurlHandle::~CurlHandle() {
    curl().curl_multi_remove_handle(m_session.m_multi, m_easy);
    curl().curl_easy_cleanup(m_easy);
}

void CurlHandle::start() {
    // A transfer that was not added gets no message in `perform`, so its result is set here.
    if (curl().curl_multi_add_handle(m_session.m_multi, m_easy) != CURLM_OK)
        m_result = CURLE_FAILED_INIT;
}

void CurlHandle::resume() {
    curl().curl_easy_pause(m_easy, CURLPAUSE_CONT);
}

} // namespace ruvid::platform
