#include "support/logging/ParameterizedMessage.hpp"

#include "framework/text/StringUtil.hpp"

namespace ruvid::support {

namespace {

constexpr char delimiters[] = {ParameterizedMessage::DELIM_START, ParameterizedMessage::DELIM_STOP};
constexpr std::string_view placeholder(delimiters, std::size(delimiters));

} // namespace

ParameterizedMessage::ParameterizedMessage(std::string_view pattern, std::vector<LogArgument> arguments)
    : m_pattern(pattern), m_arguments(std::move(arguments)) {
    if (m_arguments.empty())
        m_formatted = m_pattern;
    else
        m_formatted = m_pattern.find(placeholder) == std::string::npos ? fillByNumber() : fillInTurn();
}

std::optional<std::string> ParameterizedMessage::throwable() const {
    if (countPlaces() < m_arguments.size() && m_arguments.back().isError)
        return m_arguments.back().text;
    return std::nullopt;
}

bool ParameterizedMessage::isPlaceholderAt(std::size_t position) const {
    return std::string_view(m_pattern).substr(position).starts_with(placeholder);
}

std::size_t ParameterizedMessage::countPlaces() const {
    // A backslash counts as a place too.
    std::size_t count = 0;
    bool escaped = false;
    for (std::size_t position = 0; position + 1 < m_pattern.size(); ++position) {
        const bool isEscape = m_pattern[position] == ESCAPE_CHAR;
        if (isEscape || (!escaped && isPlaceholderAt(position)))
            ++count;
        escaped = isEscape && !escaped;
    }
    return count;
}

std::string ParameterizedMessage::fillInTurn() const {
    std::string text;
    auto argument = m_arguments.begin();
    std::size_t escapes = 0;
    for (std::size_t position = 0; position < m_pattern.size(); ++position) {
        if (m_pattern[position] == ESCAPE_CHAR) {
            ++escapes;
            continue;
        }
        if (isPlaceholderAt(position)) {
            const bool fills = escapes % 2 == 0 && argument != m_arguments.end();
            text.append(escapes / 2, ESCAPE_CHAR).append(fills ? (argument++)->text : placeholder);
            ++position;
        } else {
            text.append(escapes, ESCAPE_CHAR).push_back(m_pattern[position]);
        }
        escapes = 0;
    }
    return text.append(escapes, ESCAPE_CHAR);
}

std::string ParameterizedMessage::fillByNumber() const {
    std::vector<std::string> texts;
    for (const LogArgument& argument : m_arguments)
        texts.push_back(argument.text);
    return StringUtil::substitute(m_pattern, texts);
}

} // namespace ruvid::support
