/*
 * Passes each text to its signal's listeners; a problem without listeners goes on to trace.
 */
#include "platform/core/Diagnostics.hpp"

#include <cstdio>

namespace ruvid::platform {

void Diagnostics::problem(std::string_view text) {
    if (const auto& signal = instance().problemReported; !signal.empty())
        signal.emit(text);
    else
        trace(text);
}

void Diagnostics::trace(std::string_view text) {
    // The printed length is given because a string_view need not end in a null.
    if (const auto& signal = instance().traced; !signal.empty())
        signal.emit(text);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

} // namespace ruvid::platform
