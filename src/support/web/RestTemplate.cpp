/*
 * Offers GET and POST calls that all run through one send function. It builds the address with the
 * query parameters, creates the request, shows it to the body callback and executes it. The
 * returned future then takes the caller's completion handler or goes back to the caller.
 */
#include "support/web/RestTemplate.hpp"

#include "support/web/UriBuilder.hpp"

namespace ruvid::support {

namespace {

using platform::HttpMethod;

std::shared_ptr<RequestFuture> send(HttpMethod method, std::string url, const MultiValueMap& uriVariables,
                                    RestTemplate::Body body = {}) {
    // The parameters must be in the address before execute runs, since execute looks for a
    // question mark to choose how its own parameter is joined.
    const std::string address = UriBuilder(std::move(url)).queryParams(uriVariables).build();
    const auto request = make<DefaultClientHttpRequest>(address, method);
    HttpEntityRequestCallback(std::move(body)).doWithRequest(*request);
    return request->execute();
}

} // namespace

void RestTemplate::getForObject(std::string url, const MultiValueMap& uriVariables,
                                Completed completed) const {
    // The handler is set after the send, which relies on the reply never arriving within execute
    // itself.
    send(HttpMethod::Get, std::move(url), uriVariables)->setCompleted(std::move(completed));
}

void RestTemplate::postForObject(std::string url, const MultiValueMap& uriVariables, Body request,
                                 Completed completed) const {
    send(HttpMethod::Post, std::move(url), uriVariables, std::move(request))
        ->setCompleted(std::move(completed));
}

std::shared_ptr<RequestFuture> RestTemplate::postForFuture(std::string url, Body request) const {
    return send(HttpMethod::Post, std::move(url), {}, std::move(request));
}

} // namespace ruvid::support
