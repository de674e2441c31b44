#pragma once

#include "support/util/LinkedMultiValueMap.hpp"
#include "support/web/DefaultClientHttpRequest.hpp"

namespace ruvid::support {

/// A small HTTP client. All that a request says travels in its address, also for a POST, and the reply is
/// text. A failure is logged and not retried.
class RestTemplate {
public:
    using Completed = RequestFuture::Completed;

    void getForObject(std::string url, const MultiValueMap& uriVariables, Completed completed = {}) const;
    void postForObject(std::string url, const MultiValueMap& uriVariables, Completed completed = {}) const;
    std::shared_ptr<RequestFuture> postForFuture(std::string url) const;
};

} // namespace ruvid::support
