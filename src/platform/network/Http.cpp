/*
 * Sends requests and reports on them from the event loop. `send` only queues a request; each
 * `poll` lets the transfers work, then `attend` calls the receivers. Receivers may send and
 * cancel, so the callbacks kept here are copied before they are called, and requests are found
 * again by id afterwards.
 */
#include "platform/network/Http.hpp"

#include "platform/core/EventLoop.hpp"
#include "platform/core/SharedLibrary.hpp"
#include "platform/network/HttpTransfer.hpp"

#include <algorithm>

namespace ruvid::platform {

Http::Http() = default;
Http::~Http() = default;

RequestId Http::send(Request request, ResponseCallback onDone, ProgressCallback onProgress) {
    // After one failure the library is not looked for again; requests are still queued, but
    // without a transfer.
    if (!m_session && !m_missingLibrary)
        startSession();
    const RequestId id{++m_requestsMade};
    m_pending.push_back({id,
                         m_session ? std::make_unique<HttpTransfer>(*m_session, std::move(request)) : nullptr,
                         std::move(onDone), std::move(onProgress)});
    return id;
}

void Http::startSession() {
    try {
        m_session = std::make_unique<CurlSession>();
    } catch (const LibraryError& missing) {
        m_missingLibrary = missing.what();
    }
    // `poll` is connected after a failure too, since it is what tells the receivers of it.
    EventLoop::instance().poll.connect({this, &Http::poll});
}

RequestId Http::probe(std::string url, Callback<void(bool)> onDone, std::vector<Header> headers) {
    return send({.url = std::move(url),
                 .method = HttpMethod::Head,
                 .headers = std::move(headers),
                 .timeout = probeTimeout},
                [onDone](const Response& response) { onDone(response.status / 100 == 2); });
}

void Http::cancel(RequestId id) {
    std::erase_if(m_pending, [id](const Pending& pending) { return pending.id == id; });
}

void Http::poll() {
    if (isIdle())
        return;
    if (m_session) {
        for (const Pending& pending : m_pending)
            pending.transfer->startTurn();
        m_session->perform();
        if (std::ranges::any_of(m_pending,
                                [](const Pending& pending) { return pending.transfer->isPaused(); }))
            EventLoop::instance().turnAgain();
    }

    // A receiver may send and cancel, so each request is looked up anew.
    std::vector<RequestId> ids(m_pending.size());
    // Requests that receivers send during the loop below are not among these ids and wait for the
    // next poll.
    std::ranges::transform(m_pending, ids.begin(), &Pending::id);
    for (const RequestId id : ids)
        EventLoop::instance().guarded([&] { attend(id); });
}

// Handles one event and calls itself to look for more, until nothing is left or the request is
// gone. What has arrived comes before progress, and both before the response, which is thus the
// last that a receiver hears.
void Http::attend(RequestId id) {
    Pending* const pending = find(id);
    if (!pending)
        return;

    if (!pending->transfer) {
        // Copied because `cancel` destroys the `Pending` that holds it; the request is gone before
        // its receiver runs.
        const ResponseCallback onDone = pending->onDone;
        cancel(id);
        Response failure = Response::failure(LoadError::InputOutput, *m_missingLibrary);
        onDone(failure);
    } else if (pending->transfer->hasArrived()) {
        // The receiver may end this request, or any other.
        if (!pending->transfer->handOn())
            refuse(id);
        attend(id);
    } else if (const auto progress = pending->transfer->takeProgress()) {
        const ProgressCallback onProgress = pending->onProgress;
        onProgress(*progress);
        attend(id);
    } else if (auto response = pending->transfer->takeResponse()) {
        const ResponseCallback onDone = pending->onDone;
        cancel(id);
        onDone(*response);
    }
}

void Http::refuse(RequestId id) {
    if (Pending* const pending = find(id))
        pending->transfer->refuse();
}

// The pointer holds only until `m_pending` next changes.
Http::Pending* Http::find(RequestId id) {
    const auto pending = std::ranges::find(m_pending, id, &Pending::id);
    return pending == m_pending.end() ? nullptr : &*pending;
}

} // namespace ruvid::platform
