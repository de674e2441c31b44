#pragma once

#include "platform/core/Callback.hpp"
#include "protocol/Message.hpp"

#include <optional>
#include <vector>

namespace ruvid::net {

/// Requests of one kind whose answers are awaited, so that a handler can tell the answer to one of them from
/// the same message in any other reply. A message is the answer only inside the reply to a request that
/// still awaits it, and only once for each request.
class AwaitedRequests : public Owner {
public:
    /// Sends `message`, which awaits its answer until its reply has been handled. `unanswered` is called when
    /// that reply has been handled, or has failed, and no answer was taken from it; not for a message that
    /// was not sent, nor for a request that has been forgotten.
    void send(const protocol::Message& message, Callback<> unanswered = {});

    /// Whether the message being handled is the answer to one of these requests. That request has its
    /// answer then, and a second message of the same reply is not.
    [[nodiscard]] bool takeAnswer();

    /// Awaits no request sent so far: their replies bring no answer.
    void forget() { m_awaiting.clear(); }

private:
    void onAnswered(int request, const Callback<>& unanswered);

    std::vector<int> m_awaiting;
    /// The request whose reply is being handled.
    std::optional<int> m_replying;
    int m_sent = 0;
};

} // namespace ruvid::net
