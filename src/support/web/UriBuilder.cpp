/*
 * Collects query parameters and writes them behind the base address, one name=value pair for each
 * value.
 */
#include "support/web/UriBuilder.hpp"

#include "platform/network/Address.hpp"

#include <utility>

namespace ruvid::support {

UriBuilder& UriBuilder::queryParams(const MultiValueMap& params) {
    m_params.putAll(params);
    return *this;
}

std::string UriBuilder::build() const {
    std::string uri = m_baseUri;
    char separator = '?';
    m_params.forEach([&](const std::string& name, const auto& values) {
        for (const auto& value : values) {
            // The first pair gets "?", later ones "&". With a holding 1 and 2 and b holding an
            // absent value, the result ends in "?a=1&a=2&b=".
            uri += std::exchange(separator, '&');
            uri += platform::percentEncode(name) + '=' + platform::percentEncode(value.value_or(""));
        }
    });
    return uri;
}

} // namespace ruvid::support
