/*
 * Sends a request and passes on its answer. `execute` cancels an earlier load and starts a new
 * one, whose answer reaches `onAnswer`; from there it goes to `result` or `fault`.
 */
#include "framework/operations/HTTPOper.hpp"

#include "platform/network/Address.hpp"
#include "platform/network/Loader.hpp"

#include <fmt/format.h>

namespace ruvid::framework {

using namespace platform;

HTTPOper::HTTPOper(std::string url, HttpMethod method, Variables para, const Announcement::Listener& rhandler,
                   const Announcement::Listener& fhandler)
    : url(std::move(url)), method(method), para(std::move(para)) {
    completed.connect(rhandler);
    failed.connect(fhandler);
}

void HTTPOper::execute() {
    abandonTry();
    RetryOper::execute();
    // The callback holds a shared pointer to this operation, which keeps it alive for as long as
    // the callback is kept.
    m_load = Loader::instance().load(
        makeRequest(), [self = shared(*this)](Response& response) { self->onAnswer(response); });
}

Request HTTPOper::makeRequest() const {
    if (method == HttpMethod::Post)
        return {.url = url,
                .method = method,
                .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                .body = toBytes(encodeVariables()),
                .largestBody = largestAnswer};
    return {.url = url + (url.find('?') == url.npos ? '?' : '&') + encodeVariables(),
            .method = method,
            .largestBody = largestAnswer};
}

std::string HTTPOper::encodeVariables() const {
    constexpr std::string_view sessionKey = "requestSessionId";
    // The clock's count is sent unless `para` brings a value of its own, which then takes this
    // first place instead of being sent twice.
    std::string session = std::to_string(Clock::instance().wall().time_since_epoch().count());
    std::string others;
    for (const auto& [name, value] : para) {
        if (name == sessionKey)
            session = percentEncode(value);
        else
            others += fmt::format("&{}={}", percentEncode(name), percentEncode(value));
    }
    return fmt::format("{}={}{}", sessionKey, session, others);
}

void HTTPOper::onAnswer(const Response& response) {
    // Cleared first, because `result` runs `resultFunction`, whose `abandonTry` would otherwise
    // cancel a request that is already answered.
    m_load = {};
    // An answer that is too long goes to `Oper::fault` by name, which passes by any override of
    // `fault`; the plain call does not.
    if (response.ok())
        result(std::string(response.text()));
    else if (response.isTooLong)
        // Asked again, it would be as long.
        Oper::fault(response.errorText);
    else
        fault();
}

void HTTPOper::abandonTry() {
    // The exchange empties `m_load`, so a second call does nothing.
    if (m_load != RequestId{})
        Loader::instance().cancel(std::exchange(m_load, {}));
}

} // namespace ruvid::framework
