#pragma once

#include "support/util/LinkedMultiValueMap.hpp"

namespace ruvid::support {

/// Puts percent-encoded query parameters behind an address, which is taken as it is.
class UriBuilder {
public:
    explicit UriBuilder(std::string baseUri) : m_baseUri(std::move(baseUri)) {}

    UriBuilder& queryParams(const MultiValueMap& params);

    [[nodiscard]] std::string build() const;
    [[nodiscard]] std::string toString() const { return build(); }

private:
    std::string m_baseUri;
    LinkedMultiValueMap m_params;
};

} // namespace ruvid::support
