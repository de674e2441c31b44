/*
 * Sends one HTTP request and hands its reply to the completion callback. execute adds a timestamp
 * parameter to the address, passes the request to the platform and returns the object itself as
 * the future. onResponse later logs the outcome and calls back only when the transfer had no
 * error.
 */
#include "support/web/DefaultClientHttpRequest.hpp"

#include "platform/core/Clock.hpp"
#include "platform/network/Http.hpp"
#include "support/logging/LoggerFactory.hpp"

namespace ruvid::support {

using platform::LoadError;

const Class DefaultClientHttpRequest::type{"com.corvane.web.client::DefaultClientHttpRequest", &Object::type};

DefaultClientHttpRequest::DefaultClientHttpRequest(std::string url, platform::HttpMethod method)
    : m_logger(LoggerFactory::getLogger(type)), m_url(std::move(url)), m_method(method) {}

std::shared_ptr<RequestFuture> DefaultClientHttpRequest::execute() {
    const std::size_t query = m_url.find('?');
    // "/list" becomes "/list?_1000" and "/list?a=1" becomes "/list?a=1&_1000" at wall time 1000
    // ms. A question mark at position 0 does not count as the start of a query.
    const char separator = query != std::string::npos && query > 0 ? '&' : '?';
    const Milliseconds now = platform::Clock::instance().wall().time_since_epoch();
    const std::string url = fmt::format("{}{}_{}", m_url, separator, now.count());

    m_logger.debug("Request URL: {0} ", url);
    // The response handler holds this shared pointer, so the request outlives a caller that drops
    // the returned future.
    auto self = shared(*this);
    platform::Http::instance().send(
        {.url = url, .method = m_method},
        [self](const platform::Response& response) { self->onResponse(response); });
    return self;
}

void DefaultClientHttpRequest::onResponse(const platform::Response& response) {
    // Status 0 means that there is no HTTP status to report, so both log lines are left out.
    if (response.status != 0) {
        m_logger.debug("#onOpen");
        m_logger.debug("#onHttpStatus {}", response.status);
    }
    switch (response.error) {
    case LoadError::InputOutput:
        return m_logger.debug("#onIoError {}", response.errorText);
    case LoadError::Security:
        return m_logger.debug("#onSecurityError");
    case LoadError::None:
        m_logger.debug("#onComplete ");
        return m_completed(response.text(), *this);
    }
}

} // namespace ruvid::support
