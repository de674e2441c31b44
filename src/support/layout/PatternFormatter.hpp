#pragma once

#include "support/layout/PatternConverter.hpp"
#include "support/util/StringBuilder.hpp"

namespace ruvid::support {

/// The room that a piece of a line gets. The default changes nothing.
struct FormattingInfo {
    static constexpr FormattingInfo getDefault() { return {}; }

    bool leftAlign = false;
    int minLength = 0;
    int maxLength = std::numeric_limits<int>::max();

    /// Too long a piece loses its beginning rather than its end.
    bool leftTruncate = true;

    /// Cuts or pads what the builder holds from `fieldStart` on.
    void format(int fieldStart, StringBuilder& builder) const;

    bool operator==(const FormattingInfo&) const = default;
};

/// One piece of a pattern: what to write, and in how much room.
struct PatternFormatter {
    std::unique_ptr<LogEventPatternConverter> converter;
    FormattingInfo field;

    [[nodiscard]] bool skipFormattingInfo() const { return field == FormattingInfo::getDefault(); }
    void format(const LogEvent& event, StringBuilder& builder) const;

    /// Names the converter's class, for diagnostics.
    [[nodiscard]] std::string toString() const;
};

} // namespace ruvid::support
