/*
 * Scans the pattern once, on construction, for open places and backslashes, then fills it straight
 * away and keeps the text. The scan also serves later, to tell whether the last argument is one
 * more than the pattern takes.
 */
#include "support/logging/ParameterizedMessage.hpp"

#include "support/logging/ParameterFormatter.hpp"

namespace ruvid::support {

ParameterizedMessage::ParameterizedMessage(std::string_view pattern, LogArguments arguments)
    : m_pattern(pattern), m_arguments(std::move(arguments)) {
    bool escaped = false;
    // The last character is left out because "{}" needs two, and a backslash there has nothing to
    // escape.
    for (std::size_t position = 0; position + 1 < pattern.size(); ++position) {
        const bool isEscape = pattern[position] == ESCAPE_CHAR;
        if (isEscape)
            ++m_escapes;
        else if (!escaped && pattern.substr(position).starts_with(ParameterFormatter::placeholder))
            m_places.push_back(position);
        // An escaped backslash escapes nothing itself, so a "{}" after two of them is still a
        // place.
        escaped = isEscape && !escaped;
    }
    // Must follow the scan, as `fill` chooses its way by `m_escapes` and passes on `m_places`.
    m_formatted = fill();
}

std::optional<std::string> ParameterizedMessage::throwable() const {
    // A backslash counts as a place too.
    if (m_places.size() + m_escapes < m_arguments.size() && m_arguments.back().isError)
        return m_arguments.back().text;
    return std::nullopt;
}

std::string ParameterizedMessage::fill() const {
    // Without arguments the pattern is returned untouched, backslashes included.
    if (m_arguments.empty())
        return m_pattern;
    if (m_pattern.find(ParameterFormatter::placeholder) == std::string::npos)
        return ParameterFormatter::formatNumbered(m_pattern, m_arguments);
    return m_escapes > 0 ? ParameterFormatter::formatMessage(m_pattern, m_arguments)
                         : ParameterFormatter::formatMessage2(m_pattern, m_arguments, m_places);
}

} // namespace ruvid::support
