#include "platform/network/Request.hpp"

namespace ruvid::platform {

Response Response::failure(LoadError error, std::string text) {
    return {.error = error, .errorText = std::move(text)};
}

} // namespace ruvid::platform
