#pragma once

#include "support/util/LinkedMultiValueMap.hpp"

namespace ruvid::support {

class DefaultClientHttpRequest;

/// Has a last look at a request before it is sent.
class RequestCallback {
public:
    virtual ~RequestCallback() = default;

    virtual void doWithRequest(DefaultClientHttpRequest& request) const = 0;
};

/// Holds the body that a caller offers. Our servers read the address alone, so it stays off the wire.
class HttpEntityRequestCallback final : public RequestCallback {
public:
    using Body = std::optional<MultiValueMap>;

    explicit HttpEntityRequestCallback(Body body = {}) : requestBody(std::move(body)) {}

    void doWithRequest(DefaultClientHttpRequest&) const override {}

    Body requestBody;
};

} // namespace ruvid::support
