#pragma once

#include "framework/operations/RetryOper.hpp"
#include "platform/network/Request.hpp"

#include <utility>
#include <vector>

namespace ruvid::framework {

/// Loads an address, and completes with the text of the answer. It stays alive until it has ended:
///
///     make<HTTPOper>(url, HttpMethod::Get, HTTPOper::Variables{}, onAnswer, onError)->execute();
class HTTPOper : public RetryOper {
public:
    using Variables = std::vector<std::pair<std::string, std::string>>;

    explicit HTTPOper(std::string url = {}, platform::HttpMethod method = platform::HttpMethod::Get,
                      Variables para = {}, const Announcement::Listener& rhandler = {},
                      const Announcement::Listener& fhandler = {});

    void execute() override;

    [[nodiscard]] const OperResult& data() const { return lastResult; }

    std::string url;
    platform::HttpMethod method;
    /// Sent after "requestSessionId", which keeps caches from answering: in the query, or as a posted form.
    Variables para;

    /// The longest answer taken. A longer one fails as soon as it is known to pass it, and is never held.
    std::size_t largestAnswer = platform::largestDownload;

protected:
    void resultFunction(const OperResult&) override { abandonTry(); }
    void failFunction(const OperResult&) override { abandonTry(); }

private:
    [[nodiscard]] platform::Request makeRequest() const;
    [[nodiscard]] std::string encodeVariables() const;
    void onAnswer(const platform::Response& response);
    void abandonTry();

    platform::RequestId m_load{};
};

} // namespace ruvid::framework
