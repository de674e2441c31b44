#include "shell/accounts/NameRule.hpp"

#include "engine/text/Utf8.hpp"
#include "framework/log/Log.hpp"
#include "net/servers/ServiceManager.hpp"
#include "ui/texts/LocaleManager.hpp"

#include <regex>

namespace ruvid::shell::NameRule {

using net::ServiceManager::getGlobalValueByName;

namespace {

// The rule comes from outside. The library parses it by recursion, so a long one could overflow the stack,
// and it matches by backtracking, which for a rule like "(a+)+$" never ends, unless it is told not to.
constexpr std::size_t longestRule = 500;
#ifdef __GLIBCXX__
constexpr auto dialect = std::regex::ECMAScript | std::regex_constants::__polynomial;
#else
constexpr auto dialect = std::regex::ECMAScript;
#endif

std::wstring charactersOf(std::string_view text) {
    const std::u32string characters = engine::decodeUtf8(text);
    return {characters.begin(), characters.end()};
}

} // namespace

bool accepts(std::string_view name) {
    const std::wstring rule = charactersOf(getGlobalValueByName("userNameRegex").value_or(""));
    if (rule.empty() || rule.size() > longestRule)
        return false;
    try {
        return std::regex_search(charactersOf(name), std::wregex(rule, dialect));
    } catch (const std::regex_error& error) {
        Log::error(nullptr, "userNameRegex: ", error.what());
        return false;
    }
}

std::string explanation() {
    return getGlobalValueByName("userNameInfo")
        .value_or(LocaleManager::getString("system.formatError.@text"));
}

} // namespace ruvid::shell::NameRule
