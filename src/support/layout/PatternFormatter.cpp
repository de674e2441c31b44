#include "support/layout/PatternFormatter.hpp"

#include "framework/log/Log.hpp"

namespace ruvid::support {

void FormattingInfo::format(int fieldStart, StringBuilder& builder) const {
    const int length = builder.length() - fieldStart;
    if (length > maxLength) {
        const int cutStart = leftTruncate ? fieldStart : fieldStart + maxLength;
        builder.deleteVal(cutStart, cutStart + length - maxLength);
    } else if (length < minLength) {
        builder.insertVal(leftAlign ? builder.length() : fieldStart, std::string(minLength - length, ' '));
    }
}

void PatternFormatter::format(const LogEvent& event, StringBuilder& builder) const {
    const int fieldStart = builder.length();
    converter->format(event, builder);
    if (!skipFormattingInfo())
        field.format(fieldStart, builder);
}

std::string PatternFormatter::toString() const {
    return fmt::format("{{ class:{}, converter:{} }}", Log::Target(this).className(),
                       Log::Target(converter.get()).className());
}

} // namespace ruvid::support
