#include "support/layout/PatternConverter.hpp"

#include "framework/text/StringUtil.hpp"
#include "support/layout/NameAbbreviator.hpp"
#include "support/logging/LoggerFactory.hpp"
#include "support/util/StringUtils.hpp"

#include <algorithm>

namespace ruvid::support {

namespace {

PatternConverter datePatternConverter(const ConverterOptions& options) {
    std::string pattern(options.empty() ? DateUtils::defaultPattern : options.front());
    if (pattern == "DEFAULT")
        pattern = "yyyy-MM-dd HH:mm:ss,SSS";
    return [pattern](const LogEvent& event) { return DateUtils::format(event.date, pattern); };
}

/// Its option, a list of "key=value", is checked and changes nothing.
PatternConverter levelPatternConverter(const ConverterOptions& options) {
    if (!options.empty())
        for (const std::string_view item : StringUtil::split(options.front(), ','))
            if (std::ranges::count(item, '=') != 1)
                StatusLogger::getLogger().error("Invalid option {}", StringUtils::trim(item));
    return [](const LogEvent& event) { return std::string(nameOf(event.level)); };
}

PatternConverter loggerPatternConverter(const ConverterOptions& options) {
    const std::shared_ptr abbreviator =
        NameAbbreviator::getAbbreviator(options.empty() ? "" : options.front());
    return [abbreviator](const LogEvent& event) { return abbreviator->abbreviate(event.loggerName); };
}

PatternConverter messagePatternConverter(const ConverterOptions&) {
    return &LogEvent::message;
}

PatternConverter lineLocationPatternConverter(const ConverterOptions&) {
    return [](const LogEvent& event) { return std::to_string(event.callLineNumber); };
}

PatternConverter methodLocationPatternConverter(const ConverterOptions&) {
    return [](const LogEvent& event) { return event.callMethodName.value_or("null"); };
}

struct ConverterRule {
    std::string_view name;
    PatternConverter (*make)(const ConverterOptions&);
};

constexpr ConverterRule converterRules[] = {
    {"d", datePatternConverter},         {"p", levelPatternConverter},  {"m", messagePatternConverter},
    {"L", lineLocationPatternConverter}, {"c", loggerPatternConverter}, {"M", methodLocationPatternConverter},
};

} // namespace

PatternConverter makeConverter(std::string_view name, const ConverterOptions& options) {
    const auto* rule = std::ranges::find(converterRules, name, &ConverterRule::name);
    return rule == std::end(converterRules) ? nullptr : rule->make(options);
}

PatternConverter literalConverter(std::string text) {
    return [text = std::move(text)](const LogEvent&) { return text; };
}

} // namespace ruvid::support
