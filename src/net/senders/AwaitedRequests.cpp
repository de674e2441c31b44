/*
 * Numbers each request and remembers which one's reply is open, so that takeAnswer can match a
 * message to it.
 */
#include "net/senders/AwaitedRequests.hpp"

#include "net/channel/Services.hpp"

#include <algorithm>

namespace ruvid::net {

void AwaitedRequests::send(const protocol::Message& message, Callback<> unanswered) {
    const int request = ++m_sent;
    m_awaiting.push_back(request);
    Services::instance().sendProtobuf(
        message, {.opens = {this, [this, request] { m_replying = request; }},
                  .answered = {this, [this, request, unanswered] { onAnswered(request, unanswered); }}});
}

bool AwaitedRequests::takeAnswer() {
    return m_replying && std::erase(m_awaiting, *m_replying) > 0;
}

void AwaitedRequests::onAnswered(int request, const Callback<>& unanswered) {
    // A message that was never sent has had no reply to bring its answer.
    const bool replied = m_replying == request;
    m_replying.reset();
    // The erase stands first so that an unsent request leaves the list too. If takeAnswer has
    // already removed request 3, nothing is erased here and unanswered is not called.
    if (std::erase(m_awaiting, request) > 0 && replied)
        unanswered();
}

} // namespace ruvid::net
