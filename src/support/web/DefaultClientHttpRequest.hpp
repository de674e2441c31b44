#pragma once

#include "platform/network/Request.hpp"
#include "support/logging/Logger.hpp"
#include "support/type/Class.hpp"

namespace ruvid::support {

class DefaultClientHttpRequest;

/// A request under way. Its reply comes on a later turn of the loop, so there is time to say who wants it.
class RequestFuture {
public:
    using Completed = Callback<void(std::string_view reply, DefaultClientHttpRequest& request)>;

    virtual ~RequestFuture() = default;

    /// Called with the reply, whatever its status; never when the transfer fails.
    virtual void setCompleted(Completed completed) = 0;
};

/// One request of the REST client, built by `make`. It keeps itself alive until it is answered.
class DefaultClientHttpRequest final : public Owner, public RequestFuture {
public:
    static const Class type;

    DefaultClientHttpRequest(std::string url, platform::HttpMethod method);

    /// Sends the request with a cache breaker behind its address.
    std::shared_ptr<RequestFuture> execute();

    void setCompleted(Completed completed) override { m_completed = std::move(completed); }

private:
    void onResponse(const platform::Response& response);

    const Logger& m_logger;
    std::string m_url;
    platform::HttpMethod m_method;
    Completed m_completed;
};

} // namespace ruvid::support
