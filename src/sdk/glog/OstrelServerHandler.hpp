#pragma once

#include "sdk/glog/LogRecords.hpp"
#include "support/web/RestTemplate.hpp"

namespace ruvid::sdk {

/// Sends every record to our log server: one request, whose query holds the record's fields.
class OstrelServerHandler : public support::Described<OstrelServerHandler> {
public:
    static const support::Class type;

    explicit OstrelServerHandler(std::string url) : m_url(std::move(url)) {}

    void onBaseLog(const BaseLog& payload);

private:
    std::string m_url;
    support::RestTemplate m_rest;
};

} // namespace ruvid::sdk
