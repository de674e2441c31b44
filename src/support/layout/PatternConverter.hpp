#pragma once

#include "support/logging/LogEvent.hpp"
#include "support/util/StringBuilder.hpp"

#include <memory>
#include <vector>

namespace ruvid::support {

/// The texts of the blocks in braces after a specifier.
using ConverterOptions = std::vector<std::string>;

/// Writes one piece of an event's line.
class LogEventPatternConverter {
public:
    /// The converter that a specifier's name stands for; null for an unknown name.
    static std::unique_ptr<LogEventPatternConverter> named(std::string_view name, ConverterOptions options);

    virtual ~LogEventPatternConverter() = default;

    virtual void format(const LogEvent& event, StringBuilder& builder) const = 0;

protected:
    /// Reads `options`, once they are set.
    virtual void initialize() {}

    ConverterOptions options;
};

/// The text between the specifiers.
class LiteralPatternConverter final : public LogEventPatternConverter {
public:
    explicit LiteralPatternConverter(std::string text) : m_text(std::move(text)) {}

    void format(const LogEvent&, StringBuilder& builder) const override { builder.append(m_text); }

private:
    std::string m_text;
};

} // namespace ruvid::support
