#pragma once

#include "support/layout/Layout.hpp"
#include "support/layout/PatternFormatter.hpp"

namespace ruvid::support {

/// Writes a line by a pattern of literal text and specifiers: "%d" the date, "%p" the level, "%c" the logger,
/// "%M" and "%L" the calling method and line, "%m" the message. "%-10.20c{1}" is aligned left, at least 10
/// and at most 20 wide, and has the option "1".
class PatternLayout final : public Layout {
public:
    static constexpr std::string_view DEFAULT_CONVERSION_PATTERN = "%m%n";
    static constexpr std::string_view SIMPLE_CONVERSION_PATTERN =
        "%d{MM-dd HH:mm:ss} %-5p %-20.20c:%-10.10M (%3.3L) | %m";
    static constexpr std::string_view SIMPLE_CONVERSION_PATTERN2 = "%-20.20c:%M - %m";

    explicit PatternLayout(std::string_view pattern = SIMPLE_CONVERSION_PATTERN);

    [[nodiscard]] std::string toSerializable(const LogEvent& event) const override;

private:
    std::vector<PatternFormatter> m_formatters;
};

} // namespace ruvid::support
