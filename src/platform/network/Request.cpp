/*
 * Builds failed responses, whose status stays 0 and body empty; `tooLong` adds the flag that tells
 * an oversized body from other InputOutput failures.
 */
#include "platform/network/Request.hpp"

#include <fmt/format.h>

namespace ruvid::platform {

Response Response::failure(LoadError error, std::string text) {
    return {.error = error, .errorText = std::move(text)};
}

Response Response::tooLong(std::size_t largestBody) {
    Response response = failure(LoadError::InputOutput, fmt::format("Longer than {} bytes", largestBody));
    response.isTooLong = true;
    return response;
}

} // namespace ruvid::platform
