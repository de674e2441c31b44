#pragma once

#include "support/layout/PatternFormatter.hpp"

namespace ruvid::support {

/// Reads a conversion pattern into its pieces. A faulty specifier is reported through the status logger and
/// becomes literal text.
class PatternParser {
public:
    static constexpr char ESCAPE_CHAR = '%';

    static std::vector<PatternFormatter> parse(std::string_view pattern);

private:
    explicit PatternParser(std::string_view pattern) : m_pattern(pattern) {}

    void readPattern();
    void readSpecifier();
    [[nodiscard]] std::optional<FormattingInfo> readField();
    [[nodiscard]] int readNumber();
    [[nodiscard]] std::string_view readName();
    [[nodiscard]] ConverterOptions readOptions();
    void reportUnknown(std::string_view name) const;
    void emitLiteral();

    [[nodiscard]] bool atEnd() const { return m_position == m_pattern.size(); }
    [[nodiscard]] char peek() const { return atEnd() ? '\0' : m_pattern[m_position]; }
    bool accept(char character);

    std::string_view m_pattern;
    std::size_t m_position = 0;
    std::string m_literal;
    std::vector<PatternFormatter> m_formatters;
};

} // namespace ruvid::support
