#pragma once

#include "support/logging/LogEvent.hpp"

#include <functional>
#include <vector>

namespace ruvid::support {

/// Gives one piece of an event's line.
using PatternConverter = std::function<std::string(const LogEvent&)>;

/// The texts of the blocks in braces after a specifier.
using ConverterOptions = std::vector<std::string>;

/// The converter that a specifier's name stands for; an empty one for an unknown name.
PatternConverter makeConverter(std::string_view name, const ConverterOptions& options);

PatternConverter literalConverter(std::string text);

} // namespace ruvid::support
