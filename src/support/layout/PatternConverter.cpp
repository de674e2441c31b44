#include "support/layout/PatternConverter.hpp"

#include "framework/text/StringUtil.hpp"
#include "support/layout/NameAbbreviator.hpp"
#include "support/logging/StatusLogger.hpp"
#include "support/util/StringUtils.hpp"

#include <algorithm>

namespace ruvid::support {

namespace {

/// The date patterns that an option may name.
struct FixedFormat {
    static constexpr std::string_view DEFAULT = "yyyy-MM-dd HH:mm:ss,SSS";
};

class DatePatternConverter final : public LogEventPatternConverter {
    void initialize() override {
        if (!options.empty())
            m_pattern = options.front() == "DEFAULT" ? FixedFormat::DEFAULT : options.front();
    }

    void format(const LogEvent& event, StringBuilder& builder) const override {
        builder.append(DateUtils::format(event.date, m_pattern));
    }

    std::string m_pattern{DateUtils::defaultPattern};
};

/// Its option, a list of "key=value", is checked and changes nothing.
class LevelPatternConverter final : public LogEventPatternConverter {
    void initialize() override {
        if (options.empty())
            return;
        for (const std::string_view item : StringUtil::split(options.front(), ','))
            if (std::ranges::count(item, '=') != 1)
                StatusLogger::getLogger().error("Invalid option {}", StringUtils::trim(item));
    }

    void format(const LogEvent& event, StringBuilder& builder) const override {
        builder.append(nameOf(event.level));
    }
};

class LoggerPatternConverter final : public LogEventPatternConverter {
    void initialize() override {
        if (!options.empty())
            m_abbreviator = NameAbbreviator::getAbbreviator(options.front());
    }

    void format(const LogEvent& event, StringBuilder& builder) const override {
        builder.append(m_abbreviator->abbreviate(event.loggerName));
    }

    std::unique_ptr<NameAbbreviator> m_abbreviator = NameAbbreviator::getDefaultAbbreviator();
};

class MessagePatternConverter final : public LogEventPatternConverter {
    void format(const LogEvent& event, StringBuilder& builder) const override {
        builder.append(event.message);
    }
};

class LineLocationPatternConverter final : public LogEventPatternConverter {
    void format(const LogEvent& event, StringBuilder& builder) const override {
        builder.append(std::to_string(event.callLineNumber));
    }
};

class MethodLocationPatternConverter final : public LogEventPatternConverter {
    void format(const LogEvent& event, StringBuilder& builder) const override {
        builder.append(event.callMethodName);
    }
};

template <typename Converter>
std::unique_ptr<LogEventPatternConverter> create() {
    return std::make_unique<Converter>();
}

struct ConverterRule {
    std::string_view name;
    std::unique_ptr<LogEventPatternConverter> (*create)();
};

constexpr ConverterRule converterRules[]{
    {"d", create<DatePatternConverter>},    {"p", create<LevelPatternConverter>},
    {"m", create<MessagePatternConverter>}, {"L", create<LineLocationPatternConverter>},
    {"c", create<LoggerPatternConverter>},  {"M", create<MethodLocationPatternConverter>},
};

} // namespace

std::unique_ptr<LogEventPatternConverter> LogEventPatternConverter::named(std::string_view name,
                                                                          ConverterOptions options) {
    const auto* rule = std::ranges::find(converterRules, name, &ConverterRule::name);
    if (rule == std::end(converterRules))
        return nullptr;
    auto converter = rule->create();
    converter->options = std::move(options);
    converter->initialize();
    return converter;
}

} // namespace ruvid::support
