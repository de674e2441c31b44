#pragma once

#include "framework/text/TextOf.hpp"

#include <map>
#include <utility>
#include <vector>

namespace ruvid::framework {

/// Fills the places of language texts and resource addresses. A place without a value stays as it is.
class StringUtil {
public:
    using Dictionary = std::map<std::string, std::string>;

    /// Fills "{0}", "{1}" and so on.
    static std::string substitute(std::string_view text, const auto&... values) {
        return substitute(text, std::vector<std::string>{textOf(values)...});
    }
    static std::string substitute(std::string_view text, const std::vector<std::string>& values);

    /// Fills places such as "{lang}", in whatever letter case they are written.
    static std::string substitute(std::string_view text, const Dictionary& values);

    /// The pieces between the separators, empty ones too. The empty text has none.
    static std::vector<std::string_view> split(std::string_view text, char separator);

    static std::string join(const auto& values, std::string_view separator) {
        std::string text;
        for (std::string_view gap; const auto& value : values)
            text.append(std::exchange(gap, separator)).append(textOf(value));
        return text;
    }
};

} // namespace ruvid::framework

namespace ruvid {
using framework::StringUtil;
}
