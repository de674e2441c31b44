#pragma once

#include "support/web/DefaultClientHttpRequest.hpp"
#include "support/web/RequestCallback.hpp"

namespace ruvid::support {

/// A small HTTP client. All that a request says travels in its address, also for a POST, and the reply is
/// text. A failure is logged and not retried.
class RestTemplate {
public:
    using Completed = RequestFuture::Completed;
    using Body = HttpEntityRequestCallback::Body;

    void getForObject(std::string url, const MultiValueMap& uriVariables, Completed completed = {}) const;
    void postForObject(std::string url, const MultiValueMap& uriVariables, Body request = {},
                       Completed completed = {}) const;
    std::shared_ptr<RequestFuture> postForFuture(std::string url, Body request = {}) const;
};

} // namespace ruvid::support
