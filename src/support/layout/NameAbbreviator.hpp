#pragma once

#include <memory>
#include <string>

namespace ruvid::support {

/// Shortens a dotted logger name, by the option of a "%c" specifier:
///
///     "2"    keeps the last two elements
///     "-2"   drops the first two
///     "1~."  cuts every element but the last to one character and a "~"; "*" keeps an element whole
class NameAbbreviator {
public:
    static std::unique_ptr<NameAbbreviator> getAbbreviator(std::string_view option);

    /// Keeps the whole name.
    static std::unique_ptr<NameAbbreviator> getDefaultAbbreviator();

    virtual ~NameAbbreviator() = default;
    [[nodiscard]] virtual std::string abbreviate(std::string_view name) const = 0;
};

} // namespace ruvid::support
