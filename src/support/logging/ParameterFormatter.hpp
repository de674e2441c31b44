#pragma once

#include "support/logging/Message.hpp"

#include <span>

namespace ruvid::support {

/// The ways in which a `ParameterizedMessage` fills its pattern. A place without an argument stays as it is.
class ParameterFormatter {
public:
    static constexpr std::string_view placeholder = "{}";

    /// Fills the "{}" in turn, and honours backslashes.
    static std::string formatMessage(std::string_view pattern, const LogArguments& arguments);

    /// The same for a pattern without backslashes, whose `places` are known.
    static std::string formatMessage2(std::string_view pattern, const LogArguments& arguments,
                                      std::span<const std::size_t> places);

    /// Fills "{0}", "{1}" and so on.
    static std::string formatNumbered(std::string_view pattern, const LogArguments& arguments);
};

} // namespace ruvid::support
