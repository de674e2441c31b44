#pragma once

#include <optional>
#include <string_view>

namespace ruvid::support {

/// The small text tests of the pattern parser.
class StringUtils {
public:
    static constexpr bool isUnicodeIdentifierStart(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
    }

    static constexpr bool isUnicodeIdentifierPart(char c) {
        return isUnicodeIdentifierStart(c) || isDigit(c);
    }
    static constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static constexpr bool isEmpty(std::optional<std::string_view> text) { return !text || text->empty(); }

    /// Without the spaces at its ends. Tabs and line ends stay.
    static constexpr std::string_view trim(std::string_view text) {
        while (text.starts_with(' '))
            text.remove_prefix(1);
        while (text.ends_with(' '))
            text.remove_suffix(1);
        return text;
    }
};

} // namespace ruvid::support
