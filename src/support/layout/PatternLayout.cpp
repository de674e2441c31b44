#include "support/layout/PatternLayout.hpp"

#include "support/layout/PatternParser.hpp"

namespace ruvid::support {

PatternLayout::PatternLayout(std::string_view pattern) : m_formatters(PatternParser::parse(pattern)) {}

std::string PatternLayout::toSerializable(const LogEvent& event) const {
    StringBuilder line;
    for (const PatternFormatter& formatter : m_formatters)
        formatter.format(event, line);
    return line.toString();
}

} // namespace ruvid::support
