#include "support/layout/PatternParser.hpp"

#include "support/logging/StatusLogger.hpp"
#include "support/util/StringUtils.hpp"

namespace ruvid::support {

std::vector<PatternFormatter> PatternParser::parse(std::string_view pattern) {
    PatternParser parser(pattern);
    parser.readPattern();
    return std::move(parser.m_formatters);
}

void PatternParser::readPattern() {
    while (!atEnd()) {
        const char character = m_pattern[m_position++];
        if (character != ESCAPE_CHAR || atEnd() || accept(ESCAPE_CHAR))
            m_literal += character;
        else
            readSpecifier();
    }
    emitLiteral();
}

void PatternParser::readSpecifier() {
    const std::size_t start = m_position - 1;
    const auto textSoFar = [&] { return m_pattern.substr(start, m_position - start); };

    const auto field = readField();
    if (!field || atEnd()) {
        m_literal += textSoFar();
        return;
    }

    const std::string_view name = readName();
    const std::string_view specifier = textSoFar();
    const ConverterOptions options = readOptions();
    for (std::size_t length = name.size(); length > 0; --length) {
        if (auto converter = LogEventPatternConverter::named(name.substr(0, length), options)) {
            emitLiteral();
            m_formatters.push_back({std::move(converter), *field});
            m_literal = name.substr(length);
            return;
        }
    }
    reportUnknown(name);
    m_literal += specifier;
}

std::optional<FormattingInfo> PatternParser::readField() {
    FormattingInfo field;
    while (accept('-'))
        field.leftAlign = true;
    field.minLength = readNumber();
    if (!accept('.'))
        return field;

    while (accept('-'))
        field.leftTruncate = false;
    if (!atEnd() && !StringUtils::isDigit(peek())) {
        const char culprit = m_pattern[m_position++];
        StatusLogger::getLogger().error(
            "Error occurred in position {}.\n Was expecting digit, instead got char \"{}\".", m_position,
            culprit);
        return std::nullopt;
    }
    field.maxLength = readNumber();
    return field;
}

int PatternParser::readNumber() {
    const std::size_t start = m_position;
    while (StringUtils::isDigit(peek()))
        ++m_position;
    return parseInt(m_pattern.substr(start, m_position - start));
}

std::string_view PatternParser::readName() {
    const std::size_t start = m_position++;
    if (!StringUtils::isUnicodeIdentifierStart(m_pattern[start]))
        return {};
    while (StringUtils::isUnicodeIdentifierPart(peek()))
        ++m_position;
    return m_pattern.substr(start, m_position - start);
}

ConverterOptions PatternParser::readOptions() {
    ConverterOptions options;
    while (accept('{')) {
        std::size_t end = m_pattern.find('}', m_position);
        for (std::size_t from = m_position;
             end != std::string_view::npos && m_pattern.find('{', from) < end;) {
            from = end + 1;
            end = m_pattern.find('}', from);
        }
        if (end == std::string_view::npos)
            break;
        options.emplace_back(m_pattern.substr(m_position, end - m_position));
        m_position = end + 1;
    }
    return options;
}

void PatternParser::reportUnknown(std::string_view name) const {
    const Logger& status = StatusLogger::getLogger();
    status.error("Unrecognized format specifier [{}]", name);
    if (name.empty())
        status.error("Empty conversion specifier starting at position {} in conversion pattern.", m_position);
    else
        status.error("Unrecognized conversion specifier [{}] starting at position {} in conversion pattern.",
                     name, m_position);
}

void PatternParser::emitLiteral() {
    if (!m_literal.empty())
        m_formatters.push_back({std::make_unique<LiteralPatternConverter>(std::exchange(m_literal, {}))});
}

bool PatternParser::accept(char character) {
    if (peek() != character)
        return false;
    ++m_position;
    return true;
}

} // namespace ruvid::support
