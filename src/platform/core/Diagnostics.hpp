#pragma once

#include "platform/core/Signal.hpp"
#include "platform/core/SingletonFactory.hpp"

#include <string_view>

namespace ruvid::platform {

/// Where the layers beneath the logger say what went wrong, and where developer lines go.
/// What nobody listens to is written to standard error.
class Diagnostics : public Singleton<Diagnostics> {
public:
    /// Tells of a failure that the game survives, such as a damaged picture.
    static void problem(std::string_view text);

    /// Writes a line to the debug output.
    static void trace(std::string_view text);

    Signal<std::string_view> problemReported;
    Signal<std::string_view> traced;
};

} // namespace ruvid::platform
