#pragma once

#include "platform/network/Request.hpp"

namespace ruvid::net {

/// A GET request that names the site it comes from, if there is one to name.
[[nodiscard]] inline platform::Request requestWithReferer(std::string url, const std::string& referer) {
    platform::Request request{.url = std::move(url)};
    if (!referer.empty())
        request.headers.push_back({"referer", referer});
    return request;
}

} // namespace ruvid::net
