#pragma once

#include "platform/core/SingletonFactory.hpp"

#include <string>

namespace ruvid::framework {

/// Writes count-downs and plain numbers. Amounts are `BigNumberUtil`'s.
class NumberFormatter : public Singleton<NumberFormatter> {
public:
    /// "01:05", with hours in front when there are any.
    static std::string formatTime(double milliseconds, bool reserveSecond = true, bool reserveMS = false);

    /// "1,234.50", or with `siStyle` "1.234,50".
    static std::string format(double number, int decimals = 0, bool siStyle = false);

    /// "1.23b" or "1.2万", as the locale counts.
    static std::string formatRound(double number);

    static const std::string& locale() { return instance().m_locale; }
    static void setLocale(std::string locale) { instance().m_locale = std::move(locale); }

private:
    std::string m_locale = "zh_CN";
};

} // namespace ruvid::framework

namespace ruvid {
using framework::NumberFormatter;
}
